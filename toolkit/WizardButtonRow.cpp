/*
 * Lays out a module's row of picture buttons. Each CTLButton gets one library picture with its
 * caption and command, plus the wizard colours, and is shown at once. The short form spans the
 * owner's full width.
 */
#include "WizardButtonRow.h"

#include "CTLButton.h"
#include "ImageItem.h"

#include <QWidget>

namespace {

// The pictures are drawn at this size with the caption below them.
constexpr int kPictureSize = 32;

} // namespace

std::vector<CTLButton*> CreateWizardButtonRow(QWidget* owner, QLibrary* library,
                                              const std::vector<WizardButtonDescription>& buttons)
{
    return CreateWizardButtonRow(owner, library, buttons, 0, owner->width());
}

std::vector<CTLButton*> CreateWizardButtonRow(QWidget* owner, QLibrary* library,
                                              const std::vector<WizardButtonDescription>& buttons, int left,
                                              int width)
{
    std::vector<CTLButton*> row;
    const int count = static_cast<int>(buttons.size());
    // Example: a width of 640 and four buttons give (640 - 320) / 3 = 106, with the remainder lost
    // at the right end. A single button sits at left with no gap.
    const int gap = count > 1 ? (width - count * kWizardButtonWidth) / (count - 1) : 0;
    // The 100-pixel buttons end two pixels above the owner's bottom edge.
    const int top = owner->height() - 102;
    for (const WizardButtonDescription& d : buttons) {
        auto* button = new CTLButton(owner, QRect(left, top, kWizardButtonWidth, kWizardButtonHeight), d.windowNumber,
                                     kPictureSize, kPictureSize, false);
        button->AddLibraryItem(library, QString::fromLatin1(d.picture), QString::fromLatin1(d.caption),
                               d.commandNumber, ImageItem::CaptionBelowWide);
        button->SetCaptionColors(QColor(0, 0, 0), QColor(128, 128, 128));
        button->Create(CTLButton::kWizardTopColor, CTLButton::kWizardBottomColor);
        button->show();
        row.push_back(button);
        left += kWizardButtonWidth + gap;
    }
    return row;
}
