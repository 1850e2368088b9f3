#pragma once

// Makes the host's pictures findable by LoadPicture under "res\<name>". They
// live in a static library, whose resources the linker would otherwise drop:
// the host calls this once, before it builds its first window.
void InitHostPictures();
