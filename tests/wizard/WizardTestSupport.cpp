/*
 * Helpers that drive the sheet's widgets as a person would and prepare its database. Text goes in
 * by QTest key clicks or by single paste-like inserts. Tree rows are clicked at positions computed
 * from the font, and the Jump dialog is answered by a DialogAnswerer armed before the press. Page
 * controls are looked up through the ModuleHost by page id and control number. Resume points are
 * seeded as rows keyed by the name LoginName returns.
 */
#include "WizardTestSupport.h"

#include "ModuleHost.h"

#include "DialogAnswerer.h"
#include "TempProgramFolder.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

void TypeInto(QWidget* field, const QString& text)
{
    field->setFocus();
    // Lets the focus change arrive before the first key.
    QApplication::processEvents();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            // Keys beyond ASCII arrive as a text without a key code, as from
            // an input method.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &release);
        }
    }
    // Runs what the keys queued before the caller reads the field.
    QApplication::processEvents();
}

void ClearField(QWidget* field)
{
    field->setFocus();
    // Select all, then Delete; on an already empty field neither key changes anything.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
}

void PasteInto(QWidget* field, const QString& text)
{
    // The whole text replaces the content in one insert, so tabs and line breaks arrive as
    // characters and not as keys. Widgets of any other type only get the focus.
    field->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->selectAll();
        line->insert(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(field)) {
        edit->selectAll();
        edit->insertPlainText(text);
    }
}

QString FieldText(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(field))
        return edit->toPlainText();
    // Other widget types, and a null field, read as an empty string.
    return QString();
}

void ClickTreeRow(ModuleHost& host, int row)
{
    auto* tree = qobject_cast<QAbstractScrollArea*>(host.Control(Wizard::kTree, 21910));
    // Without a scroll area at that control the click is skipped silently.
    if (!tree)
        return;
    QFont font(QStringLiteral("Tahoma"));
    // The row height is rebuilt from a 12-point Tahoma font. At 96 dpi, (12 × 96 + 36) / 72 = 16
    // pixels, and 4 pixels are added to the text height.
    font.setPixelSize((12 * tree->logicalDpiY() + 36) / 72);
    const int lineHeight = QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("X")).height() + 4;
    // Clicks 60 pixels in, in the middle of the row below a 4-pixel top margin. With a 20-pixel
    // line height, row 3 is hit at y = 4 + 60 + 10 = 74.
    const QPoint point(60, 4 + row * lineHeight + lineHeight / 2);
    // A person clicks what is on the screen: the tree has been drawn.
    tree->viewport()->repaint();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    // Lets the click's page change and drawing settle.
    ModuleHost::Settle(60);
}

void FindPerson(ModuleHost& host, const QString& typed)
{
    QWidget* combo = host.Control(Wizard::kPerson, 21011);
    // The typed name goes into the line edit named edit inside the combo; then control 21013 of
    // the person page is clicked.
    auto* edit = combo->findChild<QLineEdit*>(QStringLiteral("edit"));
    ClearField(edit);
    TypeInto(edit, typed);
    host.Click(host.Control(Wizard::kPerson, 21013));
}

void SaveShot(ModuleHost& host, const char* name)
{
    // Without the variable no picture is taken and nothing waits.
    if (qEnvironmentVariable("TELLOMIR_SHOT_DIR").isEmpty())
        return;
    // A picture of what stays on the screen: the fading of the page left
    // is over.
    for (int waited = 0; waited < 5000; waited += 50) {
        ModuleHost::Settle(50);
        const QList<QWidget*> children = host.findChildren<QWidget*>();
        if (std::none_of(children.begin(), children.end(),
                         [](const QWidget* w) { return QByteArray(w->metaObject()->className()) == "CFadeOutWindow"; }))
            break;
    }
    SaveWindowShot(&host, name);
}

QString LabelText(ModuleHost& host, int pageId, int labelId)
{
    QWidget* label = host.Control(pageId, labelId);
    // A missing control reads as (no label), so a comparison fails with a readable value.
    return label ? label->accessibleName() : QStringLiteral("(no label)");
}

void JumpTo(ModuleHost& host, const QString& section)
{
    DialogAnswerer answer;
    answer
        .Check([&](QWidget* dialog) {
            auto* tree = dialog->findChild<QTreeWidget*>();
            // A failed ASSERT here returns only from this lambda; the failure is still recorded
            // for the test.
            ASSERT_NE(tree, nullptr);
            const QList<QTreeWidgetItem*> items = tree->findItems(section, Qt::MatchExactly | Qt::MatchRecursive);
            // Exactly one item, searched through all levels, may carry the caption.
            ASSERT_EQ(items.size(), 1) << section.toStdString();
            tree->setCurrentItem(items.front());
            SaveWindowShot(dialog, "d01-jump");
        })
        .Press(QStringLiteral("Jump to Selected Topic"));
    // The answerer is armed before this press, since the dialog opens inside it. Settle lets the
    // dialog close before the check.
    host.Press(Wizard::kJump);
    ModuleHost::Settle(60);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
}

std::string LoginName()
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // Looks up the effective user with the reentrant call and a 16 KB buffer. An error or a
    // missing entry gives an empty name.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    return std::string();
}

void InsertExitPoint(const TempProgramFolder& folder, const std::string& evaluationId, int pageId)
{
    // Builds the row from string pieces, every value quoted, with ItemNum 0. The columns match
    // those the resume test reads back.
    folder.exec("INSERT INTO WizardExitPoint (SysUser, WizardName, PageId, PrimaryID, SecondaryID, ItemNum) VALUES ('" +
                LoginName() + "', 'Evaluation', '" + std::to_string(pageId) + "', '" + evaluationId +
                "', '0FACADE0-DEAD-DEAD-DEAD-0FADEDFADED0', '0')");
}
