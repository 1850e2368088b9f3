#pragma once

#include <cstddef>
#include <cstdint>

// Runs arbitrary bytes through the GIF splitter, the frame decoding and the
// frame composition of the animated picture control.
int FuzzGif(const std::uint8_t* data, std::size_t size);
