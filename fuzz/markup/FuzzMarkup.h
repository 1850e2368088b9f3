#pragma once

#include <cstddef>
#include <cstdint>

// Lays out and paints any bytes as markup, in the ways the controls are given
// their texts; returns 0. Needs an application object.
int FuzzMarkup(const std::uint8_t* data, std::size_t size);
