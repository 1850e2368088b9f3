/*
 * Answers each SysColor role with the matching colour from the Active group of the application
 * palette. The palette is read afresh on every call, so a palette change shows at the next call. A
 * value outside the enum falls through to 0.
 */
#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

ColorRef GetSysColor(SysColor role)
{
    const QPalette palette = QGuiApplication::palette();
    switch (role) {
    case SysColor::Window: return FromQColor(palette.color(QPalette::Active, QPalette::Base));
    case SysColor::WindowText: return FromQColor(palette.color(QPalette::Active, QPalette::Text));
    case SysColor::ButtonFace: return FromQColor(palette.color(QPalette::Active, QPalette::Button));
    case SysColor::ButtonText: return FromQColor(palette.color(QPalette::Active, QPalette::ButtonText));
    case SysColor::ButtonShadow: return FromQColor(palette.color(QPalette::Active, QPalette::Dark));
    case SysColor::ButtonHighlight: return FromQColor(palette.color(QPalette::Active, QPalette::Light));
    case SysColor::Light3D: return FromQColor(palette.color(QPalette::Active, QPalette::Midlight));
    case SysColor::DarkShadow3D: return FromQColor(palette.color(QPalette::Active, QPalette::Shadow));
    }
    return 0;
}
