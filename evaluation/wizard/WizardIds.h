#pragma once

#include "ModuleContract.h"

// Numbers the sheet and its pages are known by: the page templates, the
// sheet's button commands and the set-wizard-buttons flags.
namespace WizardIds {

// Page templates, which are also the answers a page gives to ask for a page.
constexpr int kPersonPage = 21010;
constexpr int kDatesPage = 21015;
constexpr int kTitlePage = 21000;
constexpr int kPrevEvalsPage = 21908;
constexpr int kTreePage = 21900;
constexpr int kResponsibilityPage = 21019;
constexpr int kAllGoalsPage = 21903;
constexpr int kGoalPage = 21905;
constexpr int kStrengthsPage = 21906;
constexpr int kCommentsPage = 21909;
constexpr int kFinishPage = 21907;

// Answers of the step operations besides a page number.
constexpr int kNeighbour = 0;
constexpr int kStay = -1;

// The sheet's commands: the low 16 bits of the numbers its buttons carry.
constexpr int kNext = 43288;
constexpr int kBack = 43289;
constexpr int kFinish = 43290;
constexpr int kCancel = 43291;
constexpr int kHelp = 43292;
constexpr int kJump = 43293;
constexpr int kSaveAndClose = ModuleContract::kSaveAndCloseCommand;

// Set-wizard-buttons flags.
constexpr int kBackFlag = 1;
constexpr int kNextFlag = 2;
constexpr int kFinishFlag = 4;

// The labels every page template has.
constexpr int kLabel0 = 21090;
constexpr int kLabel1 = 21091;
constexpr int kLabel2 = 21092;
constexpr int kLabel3 = 21093;
constexpr int kLabel4 = 21094;

// A page button's further numbers: its window identifier and picture size.
constexpr int kPageButtonWindowId = 21014;
constexpr int kPageButtonPictureSize = 24;

} // namespace WizardIds
