#include "SectionKind.h"

namespace SectionKind {

int ForCommand(int command)
{
    switch (command) {
    case 21600: return kCoreValues;
    case 21601: return kSettings;
    case 21602: return kContactImport;
    case 21603: return kWalkPoint;
    case 21604: return kStaff;
    case 21605: return kVision;
    case 21606: return kStrategy;
    case 21607: return kSurveys;
    case 21608: return kHiring;
    case 21619: return kEvaluations;
    default: return kNone;
    }
}

} // namespace SectionKind
