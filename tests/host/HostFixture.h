#pragma once

#include "CItemTree.h"
#include "CMainFrame.h"
#include "CMainView.h"
#include "CTLButtonBar.h"
#include "CWizardContainer.h"
#include "DialogAnswerer.h"
#include "TempProgramFolder.h"
#include "TestWindows.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The sheet's buttons by command.
constexpr int kNext = 43288;
constexpr int kFinish = 43290;
constexpr int kCancel = 43291;
constexpr int kSaveAndClose = 43294;

inline void Settle(int ms = 40)
{
    QTest::qWait(ms);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The host's main window on a fresh database, with the real evaluation
// module and the image library in its program folder, and the real staff
// module or the stand-ins of the family's other modules when asked for.
class HostFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"TEEvaluation.so", "TLResource.so"})
            QFile::link(QStringLiteral(TELLOMIR_PROGRAM_FOLDER "/") + QLatin1String(name),
                        QString::fromStdString(folder.path()) + QLatin1String(name));
        if (!WithFakeModules())
            QFile::link(QStringLiteral(TELLOMIR_PROGRAM_FOLDER "/TLPeopleDLL.so"),
                        QString::fromStdString(folder.path()) + QStringLiteral("TLPeopleDLL.so"));
        if (WithFakeModules())
            for (const char* name : {"TLSurveyInterviewDLL.so", "TLDisplaySurveyResultsDLL.so", "TLPeopleDLL.so",
                                      "TLStrategyInterviewDLL.so"})
                QFile::link(QStringLiteral(TELLOMIR_FAKE_MODULES "/") + QLatin1String(name),
                            QString::fromStdString(folder.path()) + QLatin1String(name));
        frame = std::make_unique<CMainFrame>();
        frame->show();
        View()->EnsureChildren();
        Settle();
    }

    virtual bool WithFakeModules() const { return false; }

    // A picture of a window once what is drawn has settled.
    static void SaveShot(QWidget* window, const char* name)
    {
        if (qEnvironmentVariable("TELLOMIR_SHOT_DIR").isEmpty())
            return;
        Settle(300);
        SaveWindowShot(window, name);
    }
    CMainView* View() const { return frame->View(); }

    // The calls the stand-in modules recorded, one a line.
    std::string Calls() const
    {
        QFile file(QString::fromStdString(folder.path()) + QStringLiteral("calls.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    // Clicks the n-th of the count items of a bar, as laid out by the bar.
    void ClickBarItem(CTLButtonBar* bar, int index, int count, bool vertical)
    {
        QPoint at;
        if (vertical) {
            const int gap = (bar->height() - count * 16) / (count + 1);
            at = QPoint(15 + 8, gap - 16 + index * (gap + 16) + 8);
        } else {
            const int gap = (bar->width() - count * 32 - 64) / (count - 1);
            at = QPoint(32 + index * (gap + 32) + 16, 15 + 16);
        }
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }

    QWidget* Sheet() const
    {
        QWidget* sheet = frame->findChild<QWidget*>(QStringLiteral("EvaluationInterviewSheet"));
        return sheet && sheet->isVisible() ? sheet : nullptr;
    }

    void PressSheetButton(int command)
    {
        QWidget* button = Sheet()->findChild<QWidget*>(QString::number(command), Qt::FindDirectChildrenOnly);
        ASSERT_NE(button, nullptr);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        Settle();
    }

    // The tree's rows: the caption, then one row a node.
    void ClickTreeRow(int row)
    {
        CItemTree* tree = View()->ItemTree();
        ASSERT_NE(tree, nullptr);
        tree->viewport()->repaint();
        const QPoint at(60, CItemTree::kTopMargin + row * tree->LineHeight() + tree->LineHeight() / 2);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }

    std::vector<std::string> TreeTexts() const
    {
        std::vector<std::string> texts;
        CItemTree* tree = View()->ItemTree();
        if (!tree)
            return texts;
        for (ItemTreeNode* caption = tree->Root()->firstChild; caption; caption = caption->nextSibling) {
            texts.push_back(caption->text);
            for (ItemTreeNode* node = caption->firstChild; node; node = node->nextSibling)
                texts.push_back(node->text);
        }
        return texts;
    }

    // A whole evaluation: nobody chosen, the title typed, the rest left as it is.
    void WriteEvaluation(const QString& title)
    {
        DialogAnswerer nobody;
        nobody.Press(QStringLiteral("Continue On"));
        PressSheetButton(kNext);
        PressSheetButton(kNext);
        auto* titleField = Sheet()->findChild<QLineEdit*>(QStringLiteral("21001"));
        ASSERT_NE(titleField, nullptr);
        titleField->setFocus();
        titleField->selectAll();
        QTest::keyClicks(titleField, title);
        PressSheetButton(kNext);     // the tree
        PressSheetButton(kFinish);   // goals
        PressSheetButton(kFinish);   // strengths
        PressSheetButton(kNext);     // areas needing improvement
        PressSheetButton(kNext);     // comments
        PressSheetButton(kNext);     // finish
        DialogAnswerer noFile;
        noFile.PressEscape();
        PressSheetButton(kFinish);
        Settle(100);
        EXPECT_TRUE(noFile.Finished()) << noFile.Failure().toStdString();
    }

    TempProgramFolder folder;
    std::unique_ptr<CMainFrame> frame;
};

