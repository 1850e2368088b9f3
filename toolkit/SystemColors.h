#pragma once

#include "ColorRef.h"

// The desktop's own colours, as the controls ask for them by role.
enum class SysColor {
    Window,          // background of text areas
    WindowText,
    ButtonFace,
    ButtonText,
    ButtonShadow,
    ButtonHighlight,
    Light3D,
    DarkShadow3D,
};

ColorRef GetSysColor(SysColor role);
