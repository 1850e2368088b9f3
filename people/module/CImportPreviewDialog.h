#pragma once

#include <QDialog>

#include <string>

class QTableWidget;
struct CsvTable;
struct StaffImportPlan;

// What an import would do, shown before anything changes: how many rows the
// file has and what becomes of them, which of its columns are not imported,
// and the first rows as they would enter the staff list. Accepted by its
// Import button, rejected by Cancel.
class CImportPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kShownRows = 1000;

    CImportPreviewDialog(QWidget* owner, const CsvTable& table, const StaffImportPlan& plan,
                         const std::string& fileName);

    QTableWidget* Table() const { return m_table; }
    // The summary above the table, as plain text.
    const std::string& Summary() const { return m_summary; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FillTable(const StaffImportPlan& plan);

    QTableWidget* m_table;
    std::string m_summary;
};
