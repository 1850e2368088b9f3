#pragma once

#include <QTextBrowser>

#include <string>

// The help window: the help book's pages in a browser of their own, above the
// window that asked for help.
class CHelpWindow : public QTextBrowser
{
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    static const char* const kDefaultTitle;

    void ShowPage(const std::string& path, QWidget* owner);

    // The one window of this copy of the toolkit, made on the first request
    // and kept until the application ends.
    static CHelpWindow* Instance();
    static CHelpWindow* ExistingInstance();
};
