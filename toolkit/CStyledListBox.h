#pragma once

#include <QListWidget>

#include <string>

// The wizard's sorted list: Tahoma 12 points in dark blue on the window
// colour. Each entry carries a number, the index of what it stands for.
class CStyledListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit CStyledListBox(QWidget* parent = nullptr);

    void AddEntry(const std::string& text, int itemData);
    // The number of the selected entry; `none` when nothing is selected.
    int SelectedData(int none = -1) const;

    static QFont StyledFont(const QWidget* widget);
    static void ApplyStyle(QWidget* widget);
};
