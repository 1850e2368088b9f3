#pragma once

// Numbers the host's windows and commands are known by.
namespace HostIds {

// Commands of the left bar and of the command bars.
constexpr int kHelp = 21609;
constexpr int kExit = 21610;
constexpr int kNothing = 21611;
constexpr int kShow = 21612;
constexpr int kShowSurveyResults = 21613;
constexpr int kEndSurveyResults = 21614;
constexpr int kPrint = 21615;
constexpr int kRequestStatus = 21616;
constexpr int kDelete = 21617;
constexpr int kCopy = 21618;

// Menu commands.
constexpr int kAppAbout = 57664;
constexpr int kAppExit = 57665;
constexpr int kHelpFinder = 32782;

// Windows.
constexpr int kBarWindow = 20901;
constexpr int kHolder = 21401;
constexpr int kContainer = 21403;
constexpr int kItemTree = 21700;
constexpr int kFirstWizardControl = 21301;

constexpr int kTopLevelHelpTopic = 1460;

} // namespace HostIds
