#pragma once

#include <QMainWindow>

class CMainView;

// The one top-level window: always 872 x 768, a caption, a minimise box and
// the menu; the main view fills it.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kWidth = 872;
    static constexpr int kHeight = 768;

    explicit CMainFrame(QWidget* parent = nullptr);

    CMainView* View() const { return m_view; }

signals:
    void aboutRequested();
    void helpRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // An interview is open: asks whether to save it first. True when the
    // frame may close now.
    bool MayCloseWithOpenInterview();

    CMainView* m_view;
    bool m_closeAfterSave = false;
};
