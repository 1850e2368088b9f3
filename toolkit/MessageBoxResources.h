#pragma once

// Makes the message box's pictures, compiled into this library, available:
// a static library's resources are only linked in when something asks.
void InitMessageBoxResources();
