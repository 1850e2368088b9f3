#pragma once

#include "ColorRef.h"

#include <QString>

class QWidget;

// The look the system's edit fields share, one line or many: Tahoma at 12
// points and dark blue text while the field does not have the focus, the
// desktop's own colours while it does.
namespace StyledFieldLook {

constexpr int kFontPoints = 12;
// The widest a tool tip grows before its text wraps, in pixels.
constexpr int kMaxTipWidth = 400;

struct Colors {
    ColorRef focusedText;
    ColorRef focusedBackground;
    ColorRef normalText;
    ColorRef normalBackground;
};

// The desktop's colours for every state, before the field takes its style.
Colors DesktopColors();
// Gives the field its font and the normal text colour its style asks for.
void TakeStyle(QWidget* field, Colors& colors);
void ApplyColors(QWidget* field, const Colors& colors, bool focused);
// A tool tip's text, wrapped at kMaxTipWidth when it would grow wider.
QString TipMarkup(const QString& text);

} // namespace StyledFieldLook
