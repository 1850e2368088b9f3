/*
 * Checks, confirms and carries out deleting and printing a list item. Both functions refuse kinds
 * -1 and 6 to 16, and an empty id, with a message. DeleteItem looks up the wording and cascade for
 * the kind, asks for confirmation, deletes through CascadeDelete on a fresh connection and reports
 * the outcome. PrintItem picks the module of the kind's wizard, lets a survey choose between the
 * survey and its results, and calls that module's PrintInterview export.
 */
#include "ItemCommands.h"

#include "CascadeDelete.h"
#include "DbConnection.h"
#include "ModuleContract.h"
#include "ModuleTable.h"
#include "SectionKind.h"
#include "ShowMessageBox.h"

namespace {

const char* const kClose = "Close this message box.";

// question and answer are spliced into the confirmation and result sentences; cascadeKind chooses
// what CascadeDelete removes.
struct DeletePhrases {
    const char* question;
    const char* answer;
    int cascadeKind;
};

// The phrases and the cascade of a kind that can be deleted; null otherwise.
const DeletePhrases* PhrasesOf(int kind, const std::string& secondKey)
{
    static const DeletePhrases coreValues{"Core Values Collection.  ", "Core Values Collection ", 0};
    static const DeletePhrases vision{"Vision Statement.  ", "Vision Statement ", 1};
    static const DeletePhrases smartGoal{"SMART Goal.  ", "SMART Goal ", 2};
    static const DeletePhrases strategy{"Strategy.  ", "Strategy ", 2};
    static const DeletePhrases hiring{"Hiring Document.  ", "Hiring Document ", 4};
    static const DeletePhrases survey{"Survey.  ", "Survey ", 3};
    static const DeletePhrases evaluation{"Evaluation.  ", "Evaluation ", 5};
    switch (kind) {
    case 1:
        return &coreValues;
    case 2:
        return &vision;
    case 3:
        // Kind 3 covers two items: with a second key it is a SMART goal, without one a strategy.
        // Both use cascade 2.
        return secondKey.empty() ? &strategy : &smartGoal;
    case 4:
        return &hiring;
    case 5:
        return &survey;
    case 17:
        return &evaluation;
    default:
        return nullptr;
    }
}

bool NotAnItemKind(int kind)
{
    // These kinds are refused before PhrasesOf is consulted.
    return kind == -1 || (kind >= 6 && kind <= 16);
}

} // namespace

bool DeleteItem(QWidget* owner, int kind, const std::string& id, const std::string& secondKey)
{
    const DeletePhrases* phrases = NotAnItemKind(kind) ? nullptr : PhrasesOf(kind, secondKey);
    if (!phrases) {
        ShowMessageBox(owner, "This type of item can not be deleted.", kClose);
        return false;
    }
    if (id.empty()) {
        ShowMessageBox(owner, "You have not selected the item to delete.  You must select the item you wish to delete.",
                       kClose);
        return false;
    }
    const std::string question = std::string("You are about to delete a ") + phrases->question +
                                 "Are you sure you want to permanently remove it from the system?";
    // Any answer but 1 keeps the item, yet true is returned because the question was asked.
    if (ShowMessageBox(owner, question, "Yes, Delete It", "No! Don't Delete It!") != 1)
        return true;
    CDbConnection connection;
    connection.connect();
    const bool deleted = CascadeDelete(connection, phrases->cascadeKind, id, secondKey);
    // For example, a deleted vision statement reads "The selected Vision Statement has been
    // successfully deleted."
    const std::string answer = std::string("The selected ") + phrases->answer +
                               (deleted ? "has been successfully deleted. " : "was not successfully deleted.");
    ShowMessageBox(owner, answer, kClose);
    return true;
}

bool PrintItem(QWidget* mainView, int kind, const std::string& id)
{
    if (NotAnItemKind(kind)) {
        ShowMessageBox(mainView, "This type of item can not be printed.", kClose);
        return false;
    }
    if (id.empty()) {
        ShowMessageBox(mainView,
                       "You have not selected the item to print.  You must select the item you wish to print.", kClose);
        return false;
    }
    // Goes from section kind to wizard kind to the module's file name.
    QString module = ModuleTable::FileNameOf(SectionKind::WizardKindOf(kind));
    if (kind == SectionKind::kSurveys) {
        const int answer = ShowMessageBox(
            mainView, "You can print the survey itself, or the results of the survey.  What would you like to do?",
            "Print Survey", "Print Survey Results", "Print Nothing");
        // Answer 2 swaps in the results module, whose lower-case extension still matches because
        // Load compares names without case. Any answer other than 1 or 2 clears the name, so Load
        // returns null and nothing prints, while true is still returned.
        if (answer == 2)
            module = QStringLiteral("TLDisplaySurveyResultsDLL.dll");
        else if (answer != 1)
            module.clear();
    }
    QLibrary* loaded = ModuleTable::Load(module);
    // A module that fails to load, or has no PrintInterview export, prints nothing and shows no
    // message.
    if (auto print = ModuleTable::Resolve<ModuleContract::PrintInterviewFn>(loaded, "PrintInterview"))
        print(id.c_str(), mainView);
    return true;
}
