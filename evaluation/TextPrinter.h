#pragma once

#include <QFont>
#include <QPainter>

#include <string>

class QPrinter;

// A line printer on a printer: a header with the page number and a red rule
// on every page, lines in the fixed-pitch font, word wrap at the width of
// the page and a new page when one is full.
class CTextPrinter
{
public:
    explicit CTextPrinter(QPrinter* printer); // not owned
    ~CTextPrinter();                          // ends a job still open
    CTextPrinter(const CTextPrinter&) = delete;
    CTextPrinter& operator=(const CTextPrinter&) = delete;

    std::string header; // drawn on every page; the application's name at first

    // Opens the job and measures the page and the font.
    void Start();
    // One line as it is, on a new page when this one is full.
    void PrintLine(const std::string& text);
    // A line broken at blanks into pieces of at most charsPerLine characters;
    // every piece after the first is indented by eight spaces. A word longer
    // than the line is cut at the line's width; no character is lost.
    void PrintWrapped(const std::string& line);
    // Ends the page and the job.
    void End();

    int topMargin() const { return m_topMargin; }
    int leftMargin() const { return m_leftMargin; }
    int pageHeight() const { return m_pageHeight; }
    int pageWidth() const { return m_pageWidth; }
    int lineHeight() const { return m_lineHeight; }
    int charsPerLine() const { return m_charsPerLine; }
    int pageNumber() const { return m_pageNumber; }
    bool documentStarted() const { return m_documentStarted; }

private:
    void printPiece(const std::u32string& text);
    void drawLine(const QString& text);
    void printHeader();
    void drawTextAt(int x, int top, const QString& text);

    QPrinter* m_printer;
    QPainter m_painter;
    QFont m_font;
    int m_topMargin = 0;
    int m_leftMargin = 0;
    int m_pageHeight = 0;
    int m_pageWidth = 0;
    int m_y = 0;
    int m_lineHeight = 0;
    bool m_pageStarted = false;
    bool m_documentStarted = false;
    int m_pageNumber = 0;
    int m_charsPerLine = 0;
    double m_averageCharWidth = 1;
    int m_ascent = 0;
};
