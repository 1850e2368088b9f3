/*
 * Builds the preview shown before a staff import: a summary paragraph, a read-only table of rows
 * as they would be imported with each row's fate, and Import and Cancel buttons. The constructor
 * composes the summary from the CSV table and the import plan, fills the table from the plan, and
 * gives each button a command id; event turns those command events into accept or reject. The
 * plain summary text is kept so callers can read it back through Summary.
 */
#include "CImportPreviewDialog.h"

#include "CRichTextStatic.h"
#include "CTLButton.h"
#include "CStyledListBox.h"
#include "ColorRef.h"
#include "CommandEvent.h"
#include "CsvReader.h"
#include "DialogUnits.h"
#include "ImageLibrary.h"
#include "MarkupEntities.h"
#include "PeopleIds.h"
#include "PersonFieldLabels.h"
#include "StaffImport.h"
#include "WizardButtonRow.h"

#include <QHeaderView>
#include <algorithm>
#include <QPainter>
#include <QTableWidget>

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 560;

// The word follows the count: 1 gives "1 row", while 0 or 2 give "0 rows" and "2 rows".
std::string CountOf(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// For example, 12 rows with 10 added, 1 duplicate and 1 nameless give "The file "x.csv" has 12
// rows.  10 people will be added to the staff list.", followed by the two singular skip sentences.
std::string SummaryOf(const CsvTable& table, const StaffImportPlan& plan, const std::string& fileName)
{
    std::string text = "The file \"" + fileName + "\" has " + CountOf(table.rows.size(), "row", "rows") + ".  " +
                       CountOf(plan.added, "person", "people") + " will be added to the staff list.";
    if (plan.duplicates > 0)
        text += "  " + CountOf(plan.duplicates, "row is skipped because the person is",
                               "rows are skipped because those people are") +
                " already in the list.";
    if (plan.nameless > 0)
        text += "  " + CountOf(plan.nameless, "row is skipped because it has", "rows are skipped because they have") +
                " no name.";
    std::string unused;
    // plan.columns gives, for each field of the file, its Person column, or a negative value when
    // the field is not imported; the header names those unused fields.
    for (std::size_t field = 0; field < plan.columns.size(); ++field)
        if (plan.columns[field] < 0)
            unused += (unused.empty() ? "" : ", ") + table.header[field];
    if (!unused.empty())
        text += "  Not imported: " + unused + ".";
    // Only the first kShownRows rows go into the table, so the summary says so when the file has
    // more.
    if (table.rows.size() > CImportPreviewDialog::kShownRows)
        text += "  The first " + std::to_string(CImportPreviewDialog::kShownRows) + " rows are shown.";
    return text;
}

const char* FateText(ImportFate fate)
{
    switch (fate) {
    case ImportFate::Add: return "Add";
    case ImportFate::Duplicate: return "Already in the list";
    case ImportFate::NoName: return "No name";
    }
    // This return is reached only for a value outside the three fates.
    return "";
}

} // namespace

CImportPreviewDialog::CImportPreviewDialog(QWidget* owner, const CsvTable& table, const StaffImportPlan& plan,
                                           const std::string& fileName)
    : QDialog(owner), m_table(new QTableWidget(this)), m_summary(SummaryOf(table, plan, fileName))
{
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(QStringLiteral("Import Staff"));
    setFont(DialogFont());
    setFixedSize(kWidth, kHeight);

    auto* summary = new CRichTextStatic(this);
    summary->setObjectName(QStringLiteral("Summary"));
    summary->SetBackgroundColor(FromQColor(Qt::white));
    // The summary control reads markup, so the text is escaped for display while m_summary stays
    // plain.
    summary->SetWindowText(MarkupEntities::Escape(m_summary));
    summary->setGeometry(16, 12, kWidth - 32, 58);

    // The table fills the space between the summary, which ends at 70, and the 116 pixels kept
    // free at the bottom for the buttons.
    m_table->setGeometry(16, 76, kWidth - 32, kHeight - 76 - 116);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->verticalHeader()->setVisible(false);
    CStyledListBox::ApplyStyle(m_table);
    FillTable(plan);

    // The button row is right-aligned: it starts at kWidth − 16 − 200 and is 200 wide.
    const std::vector<CTLButton*> buttons =
        CreateWizardButtonRow(this, OpenImageLibrary(),
                              {{"Import", "WIZRES\\table_import.png", PeopleIds::kImportConfirm, 503070},
                               {"Cancel", "WIZRES\\delete2.png", PeopleIds::kImportCancel, 503071}},
                              kWidth - 16 - 200, 200);
    // Each button's object name is its command id, so the buttons can be found by id.
    buttons[0]->setObjectName(QString::number(PeopleIds::kImportConfirm));
    buttons[1]->setObjectName(QString::number(PeopleIds::kImportCancel));
}

void CImportPreviewDialog::FillTable(const StaffImportPlan& plan)
{
    std::vector<int> shown;
    // Only the Person columns the file supplies are shown, in Person column order rather than file
    // order. The identifier, which comes before col_FirstName, is never shown.
    for (int column = CPerson::col_FirstName; column < CPerson::ColumnCount; ++column)
        if (std::find(plan.columns.begin(), plan.columns.end(), column) != plan.columns.end())
            shown.push_back(column);
    // The table is capped at kShownRows rows even when the plan holds more persons.
    const int rows = static_cast<int>(std::min<std::size_t>(plan.persons.size(), kShownRows));
    // One extra column holds each row's fate, placed first.
    m_table->setColumnCount(static_cast<int>(shown.size()) + 1);
    m_table->setRowCount(rows);
    QStringList captions{QStringLiteral("Import")};
    for (int column : shown)
        captions << QString::fromLatin1(PersonFieldLabel(column));
    m_table->setHorizontalHeaderLabels(captions);
    const QColor skipped(128, 128, 128);
    for (int row = 0; row < rows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        // Rows that will not be added are drawn in grey, both their fate and their values.
        const bool added = plan.fates[r] == ImportFate::Add;
        auto* fate = new QTableWidgetItem(QString::fromLatin1(FateText(plan.fates[r])));
        if (!added)
            fate->setForeground(skipped);
        m_table->setItem(row, 0, fate);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QString text = QString::fromStdString(plan.persons[r][static_cast<std::size_t>(shown[i])]);
            auto* item = new QTableWidgetItem(text);
            // A long value or one with a line break is cut short in its cell.
            item->setToolTip(text);
            if (!added)
                item->setForeground(skipped);
            m_table->setItem(row, static_cast<int>(i) + 1, item);
        }
    }
    m_table->resizeColumnsToContents();
}

void CImportPreviewDialog::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::white);
}

bool CImportPreviewDialog::event(QEvent* event)
{
    // Every command event is consumed here, even one with an unknown id.
    if (event->type() == CommandEvent::eventType()) {
        const int command = static_cast<CommandEvent*>(event)->commandId();
        if (command == PeopleIds::kImportConfirm)
            accept();
        else if (command == PeopleIds::kImportCancel)
            reject();
        return true;
    }
    return QDialog::event(event);
}
