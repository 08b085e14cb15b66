#pragma once
// The window colour every window applies from [Options] `color`.

#include "platform/graphics.h"

/// 1 white, 2 the desktop colour, any other value the button face.
inline platform::Color WindowColor(int colorSetting) {
    switch (colorSetting) {
    case 1: return platform::colors::White;
    case 2: return platform::colors::Desktop;
    default: return platform::colors::BtnFace;
    }
}
