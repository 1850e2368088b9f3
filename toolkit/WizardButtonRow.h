#pragma once

#include <vector>

class CTLButton;
class QLibrary;
class QWidget;

// One picture button of a module's bottom row: its caption below a picture
// from the image library.
struct WizardButtonDescription {
    const char* caption;
    const char* picture;   // "WIZRES\..." in the image library
    int commandNumber;     // posted to the owner when clicked
    int windowNumber;
};

// The module's row of picture buttons, 80 x 100 each, along the bottom of the
// owner from its left edge to its right, the space between them shared
// equally; in the order given.
std::vector<CTLButton*> CreateWizardButtonRow(QWidget* owner, QLibrary* library,
                                              const std::vector<WizardButtonDescription>& buttons);
// The same along the bottom of the owner between left and left + width.
std::vector<CTLButton*> CreateWizardButtonRow(QWidget* owner, QLibrary* library,
                                              const std::vector<WizardButtonDescription>& buttons, int left,
                                              int width);

constexpr int kWizardButtonWidth = 80;
constexpr int kWizardButtonHeight = 100;
