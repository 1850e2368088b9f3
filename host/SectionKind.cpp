/*
 * Translates between the navigator's numbering schemes: a left-bar command id to a section kind,
 * and a section kind to the wizard kind that ModuleTable::FileNameOf takes.
 */
#include "SectionKind.h"

namespace SectionKind {

int ForCommand(int command)
{
    switch (command) {
    // Commands 21600 to 21608 and 21619 select sections; any other id gives kNone.
    case 21600:
        return kCoreValues;
    case 21601:
        return kSettings;
    case 21602:
        return kContactImport;
    case 21603:
        return kWalkPoint;
    case 21604:
        return kStaff;
    case 21605:
        return kVision;
    case 21606:
        return kStrategy;
    case 21607:
        return kSurveys;
    case 21608:
        return kHiring;
    case 21619:
        return kEvaluations;
    default:
        return kNone;
    }
}

int WizardKindOf(int kind)
{
    switch (kind) {
    case kCoreValues:
        return 3;
    case kVision:
        return 4;
    case kStrategy:
        return 5;
    case kHiring:
        return 6;
    case kSurveys:
        return 7;
    // Survey results get wizard kind 8, the kind RunWizard opens through ShowSurveyResults.
    case kSurveyResults:
        return 8;
    case kContactImport:
        return 9;
    case kStaff:
        return 10;
    case kWalkPoint:
        return 11;
    case kSettings:
        return 14;
    case kEvaluations:
        return 15;
    default:
        // Wizard kind 0 has no module file, so loading a module for it yields null.
        return 0;
    }
}

} // namespace SectionKind
