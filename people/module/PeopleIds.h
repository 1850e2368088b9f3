#pragma once

#include "ModuleContract.h"

// The numbers of the staff module's controls and commands.
namespace PeopleIds {

// The bottom row's buttons post these when clicked: command numbers are
// 16 bits wide.
constexpr int kAddPerson = 43400;
constexpr int kRemove = 43401;
constexpr int kImport = 43402;
constexpr int kHelp = 43403;
// The host saves an open module with this one before the program closes.
constexpr int kSaveAndClose = ModuleContract::kSaveAndCloseCommand;
constexpr int kCancel = 43405;

// The import preview's two buttons.
constexpr int kImportConfirm = 43410;
constexpr int kImportCancel = 43411;

// The staff module's page of the help book.
constexpr int kHelpTopic = 1700;

} // namespace PeopleIds
