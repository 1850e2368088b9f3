#include "WizardTestSupport.h"

#include "ModuleHost.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

void TypeInto(QWidget* field, const QString& text)
{
    field->setFocus();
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
    QApplication::processEvents();
}

void ClearField(QWidget* field)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
}

void PasteInto(QWidget* field, const QString& text)
{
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
    return QString();
}

void ClickTreeRow(ModuleHost& host, int row)
{
    auto* tree = qobject_cast<QAbstractScrollArea*>(host.Control(Wizard::kTree, 21910));
    if (!tree)
        return;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize((12 * tree->logicalDpiY() + 36) / 72);
    const int lineHeight = QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("X")).height() + 4;
    const QPoint point(60, 4 + row * lineHeight + lineHeight / 2);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    ModuleHost::Settle(60);
}

void FindPerson(ModuleHost& host, const QString& typed)
{
    QWidget* combo = host.Control(Wizard::kPerson, 21011);
    auto* edit = combo->findChild<QLineEdit*>(QStringLiteral("edit"));
    ClearField(edit);
    TypeInto(edit, typed);
    host.Click(host.Control(Wizard::kPerson, 21013));
}

void SaveShot(ModuleHost& host, const char* name)
{
    const QString folder = qEnvironmentVariable("TELLOMIR_SHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    ModuleHost::Settle(150);
    host.Shot().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}
