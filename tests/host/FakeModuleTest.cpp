#include "HostFixture.h"

#include "CommandEvent.h"
#include "ModuleTable.h"

#include <QPushButton>

namespace {

const char* const kSurvey = "{5A5A5A5A-0000-1111-2222-333333333333}";

// The family's other modules stood in for by recorders: the calls the host
// makes, with their arguments, are the module contract.
class FakeModuleTest : public HostFixture
{
protected:
    bool WithFakeModules() const override { return true; }

    void ClickFakeButton(const char* name)
    {
        QWidget* window = frame->findChild<QWidget*>(QStringLiteral("FakeWizard"));
        ASSERT_NE(window, nullptr);
        auto* button = window->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        Settle(60);
    }

    void StoreSurvey()
    {
        // Inserts one questionnaire with the id kSurvey, so the tree lists it at row 1, under the
        // caption at row 0.
        folder.exec(std::string("INSERT INTO Survey (SurveyID, SurveyTitle, SurveyGreeting, SurveyInstructions) "
                                "VALUES ('") +
                    kSurvey + "', 'Spring questions', 'Hello', '')");
    }

    // A command a module forwards through the holder, as its own buttons do.
    void ForwardCommand(int command)
    {
        // Posts the command to the holder that module windows are parented to, the way a forwarded
        // command reaches the host.
        PostCommand(View()->Container()->Holder(), static_cast<std::uint16_t>(command), 2);
        Settle(60);
    }
};

TEST_F(FakeModuleTest, ANewQuestionnaireOpensTheSurveyModuleAndItsEndClosesIt)
{
    // Item 1 of the 5 on the left bar; with nothing stored, the host starts a new questionnaire.
    ClickBarItem(View()->LeftBar(), 1, 5, true); // "Pre-Eval Questions", none stored
    // A new questionnaire gets empty id and second key, the holder's client rectangle 0,0,640,630,
    // and control 21308.
    EXPECT_EQ(Calls(), "TLSurveyInterviewDLL: CreateInterview(\"\", \"\", 0,0,640,630, WizardContainerHolder, 21308)\n");
    EXPECT_TRUE(View()->WizardActive());
    // The host answers end message 3 by calling DeleteSurvey and leaving wizard mode.
    ClickFakeButton("End3");
    EXPECT_EQ(Calls(), "TLSurveyInterviewDLL: CreateInterview(\"\", \"\", 0,0,640,630, WizardContainerHolder, 21308)\n"
                       "TLSurveyInterviewDLL: DeleteSurvey()\n");
    EXPECT_FALSE(View()->WizardActive());
}

TEST_F(FakeModuleTest, SurveyResultsAreShownPrintedAndEnded)
{
    StoreSurvey();
    ClickBarItem(View()->LeftBar(), 1, 5, true);
    ClickTreeRow(1);
    // Selecting a stored questionnaire shows command bar 2.
    EXPECT_EQ(View()->CurrentCommandBar(), 2);
    ForwardCommand(21613); // Show Survey Results
    // Showing results switches the section kind to 6. Ending the display returns it to 5, as
    // checked below.
    EXPECT_EQ(View()->SectionKind(), 6);
    EXPECT_TRUE(View()->WizardActive());
    ClickFakeButton("End4"); // the display ends itself
    EXPECT_EQ(View()->SectionKind(), 5);
    EXPECT_FALSE(View()->WizardActive());
    EXPECT_EQ(Calls(),
              std::string("TLDisplaySurveyResultsDLL: ShowSurveyResults(\"") + kSurvey +
                  "\", 0,0,640,630, WizardContainerHolder, 21309)\n"
                  "TLDisplaySurveyResultsDLL: EndSurveyResults(\"" +
                  kSurvey + "\")\n");

    ClickTreeRow(1);
    DialogAnswerer answer;
    QString question;
    // The print question is answered with "Print Survey Results". The test then expects the
    // results module's PrintInterview call, with the main view as its widget.
    answer.Check([&](QWidget* dialog) { question = MessageText(dialog); })
        .Press(QStringLiteral("Print Survey Results"));
    ClickBarItem(View()->CommandBar(2), 2, 4, false); // Print
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(question.contains(
        QStringLiteral("You can print the survey itself, or the results of the survey.  What would you like to do?")));
    EXPECT_NE(Calls().find(std::string("TLDisplaySurveyResultsDLL: PrintInterview(\"") + kSurvey + "\", MainView)"),
              std::string::npos);
}

TEST_F(FakeModuleTest, CopyPassesTheItemToMakeCopy)
{
    StoreSurvey();
    ClickBarItem(View()->LeftBar(), 1, 5, true);
    ClickTreeRow(1);
    // Copy calls MakeCopy with the selected id and an empty second key, and opens no module
    // window.
    ClickBarItem(View()->CommandBar(2), 1, 4, false); // Copy
    EXPECT_EQ(Calls(), std::string("TLSurveyInterviewDLL: MakeCopy(\"") + kSurvey + "\", \"\")\n");
    EXPECT_FALSE(View()->WizardActive());
}

TEST_F(FakeModuleTest, AModuleWithoutCreateInterviewIsToldAndTheHostGoesOn)
{
    QString message;
    DialogAnswerer answer;
    answer
        .Check([&](QWidget* dialog) {
            for (QLabel* label : dialog->findChildren<QLabel*>())
                message += label->text();
        })
        .Press(QStringLiteral("OK"));
    ClickBarItem(View()->LeftBar(), 0, 5, true); // "Staff"
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(
        "Failed to create the Interview Wizard - the pointer returned from the Interview DLL was invalid.")))
        << message.toStdString();
    // After the failure the host is not in wizard mode.
    EXPECT_FALSE(View()->WizardActive());
}

// Printing a questionnaire's results from its section kind calls the results
// module's print export and leaves the list and its bar in place.
TEST_F(FakeModuleTest, PrintingSurveyResultsLeavesTheListInPlace)
{
    StoreSurvey();
    ClickBarItem(View()->LeftBar(), 1, 5, true);
    ClickTreeRow(1);
    ASSERT_NE(View()->ItemTree(), nullptr);
    // Section kind 14 is set and launched directly, not through bar clicks.
    View()->SetSectionKind(14);
    View()->LaunchSection();
    EXPECT_EQ(Calls(), std::string("TLDisplaySurveyResultsDLL: PrintSurveyResults(\"") + kSurvey + "\", MainView)\n");
    EXPECT_NE(View()->ItemTree(), nullptr);
    EXPECT_EQ(View()->CurrentCommandBar(), 2);
    EXPECT_FALSE(View()->WizardActive());
}

// A strategy selected in the vision section opens the strategy wizard.
TEST_F(FakeModuleTest, AStrategyInTheVisionSectionOpensTheStrategyWizard)
{
    View()->SetSectionKind(2);
    // Selection kind 3 with the strategy's id. The strategy module gets that id and control 21306.
    View()->SetSelection(3, "{STRATEGY}", "");
    View()->LaunchSection();
    EXPECT_EQ(Calls(), "TLStrategyInterviewDLL: CreateInterview(\"{STRATEGY}\", \"\", 0,0,640,630, "
                       "WizardContainerHolder, 21306)\n");
    EXPECT_TRUE(View()->WizardActive());
}

// Command 21614, forwarded by the results display, ends it as its own end
// message does.
TEST_F(FakeModuleTest, TheEndCommandClosesTheResultsDisplay)
{
    StoreSurvey();
    ClickBarItem(View()->LeftBar(), 1, 5, true);
    ClickTreeRow(1);
    ForwardCommand(21613);
    ASSERT_TRUE(View()->WizardActive());
    // 21614 ends the display the same way End4 does: EndSurveyResults is called, the kind goes
    // back to 5, and the tree remains.
    ForwardCommand(21614);
    EXPECT_FALSE(View()->WizardActive());
    EXPECT_EQ(View()->SectionKind(), 5);
    EXPECT_NE(Calls().find(std::string("TLDisplaySurveyResultsDLL: EndSurveyResults(\"") + kSurvey + "\")"),
              std::string::npos);
    EXPECT_NE(View()->ItemTree(), nullptr);
}

TEST_F(FakeModuleTest, ModulesStayLoaded)
{
    // ModuleTable::Load caches by name. A second load spelled in lower case gives the same
    // QLibrary, still loaded after its wizard ended.
    QLibrary* first = ModuleTable::Load(QStringLiteral("TLSurveyInterviewDLL.DLL"));
    ASSERT_NE(first, nullptr);
    ClickBarItem(View()->LeftBar(), 1, 5, true);
    ClickFakeButton("End1");
    EXPECT_EQ(ModuleTable::Load(QStringLiteral("tlsurveyinterviewdll.dll")), first);
    EXPECT_TRUE(first->isLoaded());
}

} // namespace
