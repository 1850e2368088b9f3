#pragma once

// What the container is about, and the kind of every item listed for it.
namespace SectionKind {

constexpr int kNone = -1;
constexpr int kCoreValues = 1;
constexpr int kVision = 2;
constexpr int kStrategy = 3;
constexpr int kHiring = 4;
constexpr int kSurveys = 5;
constexpr int kSurveyResults = 6;
constexpr int kContactImport = 7;
constexpr int kStaff = 8;
constexpr int kWalkPoint = 9;
constexpr int kPrintSurveyResults = 14;
constexpr int kEndSurveyResults = 15;
constexpr int kSettings = 16;
constexpr int kEvaluations = 17;

// The section a section command selects; kNone for any other command.
int ForCommand(int command);

// The wizard that opens an item of this kind; 0 for a kind without one.
int WizardKindOf(int kind);

} // namespace SectionKind
