/*
 * Lays out the person editing form: one labelled line edit per Person column, stacked downward,
 * with the identifier last and read-only, and a hint beneath them. Typing in a field emits edited
 * with the column and its text. ShowPerson fills and enables every field, and ShowNobody clears
 * and disables them all; the constructor calls ShowNobody, so the form starts empty and disabled.
 */
#include "CPersonForm.h"

#include "CRichTextStatic.h"
#include "CStyledEdit.h"
#include "ColorRef.h"
#include "PersonFieldLabels.h"

namespace {

constexpr int kRowPitch = 32;
constexpr int kLabelWidth = 104;
constexpr int kFieldLeft = 108;
constexpr int kFieldWidth = 264;
constexpr int kFieldHeight = 24;

CRichTextStatic* MakeLabel(QWidget* parent, const QRect& place, const std::string& text)
{
    auto* label = new CRichTextStatic(parent);
    label->SetBackgroundColor(FromQColor(Qt::white));
    label->SetWindowText(text);
    label->setGeometry(place);
    return label;
}

} // namespace

CPersonForm::CPersonForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PersonForm"));
    int top = 0;
    // The typed columns, then the identifier, which is shown but never typed.
    auto addRow = [&](int column) {
        // Each label sits 3 pixels lower than its field, and each row advances the next top by
        // kRowPitch.
        MakeLabel(this, QRect(0, top + 3, kLabelWidth, 20), PersonFieldLabel(column));
        auto* field = new CStyledEdit(this);
        // The field's object name is the column's name in the table definition, so each field can
        // be found by column.
        field->setObjectName(QString::fromLatin1(CPerson::tableDef().columns[static_cast<std::size_t>(column)]));
        field->setGeometry(kFieldLeft, top, kFieldWidth, kFieldHeight);
        // m_fields is indexed by column number, which Field relies on.
        m_fields[static_cast<std::size_t>(column)] = field;
        top += kRowPitch;
        return field;
    };
    for (int column = CPerson::col_FirstName; column < CPerson::ColumnCount; ++column) {
        CStyledEdit* field = addRow(column);
        connect(field, &QLineEdit::textEdited, this, [this, column, field] { emit edited(column, field->Text()); });
    }
    // The identifier is never connected to edited, and being read-only it cannot be typed into.
    CStyledEdit* identifier = addRow(CPerson::col_PersonID);
    identifier->setReadOnly(true);
    // The 38 characters of an identifier fit the field only in a smaller
    // type, set once the field has taken its style.
    identifier->ensurePolished();
    QFont small = identifier->font();
    small.setPixelSize(11);
    identifier->setFont(small);
    MakeLabel(this, QRect(0, top + 4, kFieldLeft + kFieldWidth, 40), "Each person needs a first or a last name.");
    ShowNobody();
}

void CPersonForm::ShowPerson(const PersonValues& values)
{
    for (int column = CPerson::col_PersonID; column < CPerson::ColumnCount; ++column) {
        CStyledEdit* field = Field(column);
        field->SetText(values[static_cast<std::size_t>(column)]);
        field->setEnabled(true);
    }
    // A long identifier shows its beginning rather than its end.
    ShowIdentifierFromItsStart();
}

void CPersonForm::ShowIdentifierFromItsStart()
{
    Field(CPerson::col_PersonID)->setCursorPosition(0);
}

void CPersonForm::ShowNobody()
{
    for (int column = CPerson::col_PersonID; column < CPerson::ColumnCount; ++column) {
        CStyledEdit* field = Field(column);
        field->SetText(std::string());
        field->setEnabled(false);
    }
}

void CPersonForm::FocusFirstName()
{
    Field(CPerson::col_FirstName)->setFocus();
}
