#pragma once

#include "DialogAnswerer.h"
#include "ModuleWindowHost.h"
#include "PeopleIds.h"
#include "TempProgramFolder.h"
#include "TestWindows.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The built staff module in a stand-in holder on a fresh database, driven
// through its two exports and its window as a person would.
class StaffModuleFixture : public ::testing::Test
{
protected:
    static constexpr std::uint32_t kControlId = 21311;

    StaffModuleFixture() : host(folder, "TLPeopleDLL.so", kControlId)
    {
        QFile::link(QStringLiteral(TELLOMIR_PROGRAM_FOLDER "/help"), QString::fromStdString(folder.path()) + "help");
    }

    // A person stored straight into the file, as another program would.
    void StorePerson(const std::string& id, const std::string& first, const std::string& last,
                     const std::string& email = std::string())
    {
        folder.exec("INSERT INTO Person (PersonID, FirstName, MiddleName, LastName, Email, HomePhone, WorkPhone, "
                    "OtherPhone, Addr1, Addr2, City, State, Zip) VALUES ('" +
                    id + "', '" + first + "', '', '" + last + "', '" + email + "', '', '', '', '', '', '', '', '')");
    }

    QWidget* Sheet() const { return host.ShownChild(QStringLiteral("StaffSheet")); }
    QWidget* Button(int command) const
    {
        QWidget* sheet = Sheet();
        return sheet ? sheet->findChild<QWidget*>(QString::number(command), Qt::FindDirectChildrenOnly) : nullptr;
    }
    void Press(int command)
    {
        QWidget* button = Button(command);
        ASSERT_NE(button, nullptr) << command;
        host.Click(button);
    }
    QLineEdit* Field(const char* column) const
    {
        return Sheet()->findChild<QLineEdit*>(QLatin1String(column));
    }
    QLineEdit* SearchField() const { return Sheet()->findChild<QLineEdit*>(QStringLiteral("Search")); }
    QListWidget* List() const { return Sheet()->findChild<QListWidget*>(QStringLiteral("StaffList")); }

    // Types into a field as a person does: click, select what is there, type.
    void TypeInto(QLineEdit* field, const QString& text)
    {
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else if (ascii)
            QTest::keyClicks(field, text);
        else
            field->insert(text); // what has no key is pasted

        ModuleWindowHost::Settle(10);
    }

    std::vector<std::string> ListTexts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < List()->count(); ++i)
            texts.push_back(List()->item(i)->text().toStdString());
        return texts;
    }

    void ClickListEntry(const QString& text)
    {
        const QList<QListWidgetItem*> found = List()->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        const QRect at = List()->visualItemRect(found.front());
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
        ModuleWindowHost::Settle(10);
    }

    // A picture of the holder when TELLOMIR_SHOT_DIR names a folder.
    void SaveShot(const char* name)
    {
        ModuleWindowHost::Settle(100);
        SaveWindowShot(&host, name);
    }

    TempProgramFolder folder;
    ModuleWindowHost host;
};
