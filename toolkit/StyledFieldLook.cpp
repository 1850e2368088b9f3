/*
 * Holds the helpers an edit field uses to take the shared look. DesktopColors gives the starting
 * colours, TakeStyle sets the font and overrides the normal text colour, and ApplyColors installs
 * one pair of colours into the field's palette as its focus changes. TipMarkup serves the fields'
 * tool tips.
 */
#include "StyledFieldLook.h"

#include "SystemColors.h"
#include "ToolkitFonts.h"

#include <QFontMetrics>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

namespace StyledFieldLook {
namespace {

// The platform's multiply-divide, rounding to the nearest integer.
int MulDiv(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    // Rounds half away from zero. At 100 dpi, 12 * 100 = 1200, plus 36 is 1236, and dividing by 72
    // gives 17 where truncation would give 16.
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

Colors DesktopColors()
{
    return {GetSysColor(SysColor::WindowText), GetSysColor(SysColor::Window), GetSysColor(SysColor::WindowText),
            GetSysColor(SysColor::Window)};
}

void TakeStyle(QWidget* field, Colors& colors)
{
    RegisterToolkitFonts();
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(MulDiv(kFontPoints, field->logicalDpiY(), 72));
    tahoma.setWeight(QFont::Normal);
    tahoma.setItalic(false);
    field->setFont(tahoma);
    colors.normalText = kTLTextColor;
}

void ApplyColors(QWidget* field, const Colors& colors, bool focused)
{
    QPalette p = field->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Only the Active and Inactive groups are set, so a disabled field keeps its palette's
        // Disabled colours.
        p.setColor(group, QPalette::Text, ToQColor(focused ? colors.focusedText : colors.normalText));
        p.setColor(group, QPalette::Base, ToQColor(focused ? colors.focusedBackground : colors.normalBackground));
    }
    field->setPalette(p);
}

QString TipMarkup(const QString& text)
{
    if (QFontMetrics(QToolTip::font()).horizontalAdvance(text) <= kMaxTipWidth)
        return text;
    return QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
        .arg(kMaxTipWidth)
        .arg(text.toHtmlEscaped());
}

} // namespace StyledFieldLook
