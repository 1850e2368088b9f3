#pragma once

#include "TestWindows.h"

#include <QString>

#include <string>

class ModuleHost;
class TempProgramFolder;
class QWidget;

// The pages' template numbers and the sheet's commands, as a test sees them.
namespace Wizard {
constexpr int kPerson = 21010, kDates = 21015, kTitle = 21000, kPrevEvals = 21908, kTree = 21900,
              kResponsibility = 21019, kAllGoals = 21903, kGoal = 21905, kStrengths = 21906, kComments = 21909,
              kFinish = 21907;
constexpr int kNext = 43288, kBack = 43289, kFinishButton = 43290, kCancel = 43291, kHelp = 43292, kJump = 43293,
              kSaveAndClose = 43294;
} // namespace Wizard

// Puts the focus into a field and types the text key by key.
void TypeInto(QWidget* field, const QString& text);
// Empties a field as a person would: select all, delete.
void ClearField(QWidget* field);
// Puts text into a field as a paste does (long texts, tabs, line breaks).
void PasteInto(QWidget* field, const QString& text);
// The text of a line or many-line edit field.
QString FieldText(QWidget* field);

// Clicks the n-th row of the tree page's tree (0 the caption, 1 "(CREATE
// NEW)", 2 the archive line, then the entries, each followed by its detail
// line once a click has unfolded it), with single-row node texts.
void ClickTreeRow(ModuleHost& host, int row);

// Searches the person by the typed name with Find.
void FindPerson(ModuleHost& host, const QString& typed);

// Saves a picture of the holder as <name>.png when TELLOMIR_SHOT_DIR is set.
void SaveShot(ModuleHost& host, const char* name);

// The text a label of a page reads.
QString LabelText(ModuleHost& host, int pageId, int labelId);

// Jumps with the Jump button's dialog to the section of that caption.
void JumpTo(ModuleHost& host, const QString& section);

// The login name the module keys resume points by.
std::string LoginName();
// A resume point as the module writes one.
void InsertExitPoint(const TempProgramFolder& folder, const std::string& evaluationId, int pageId);
