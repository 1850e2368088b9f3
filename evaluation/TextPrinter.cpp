#include "TextPrinter.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPrinter>

#include <algorithm>

namespace {

// The width of the indent that starts every continuation of a wrapped line.
const size_t kContinuationIndent = 8;
// Tab stops every eight average character widths, as a line printer has them.
const int kTabStopChars = 8;

bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// Line breaks have no glyph; the document's own ones separate the lines.
QString Drawable(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// In the fixed-pitch font a tab stop every eight characters is a tab stop
// every eight average character widths.
QString WithTabsExpanded(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\t'))
            out += QString(kTabStopChars - out.size() % kTabStopChars, QLatin1Char(' '));
        else
            out += c;
    }
    return out;
}

} // namespace

CTextPrinter::CTextPrinter(QPrinter* printer)
    : header(QCoreApplication::applicationName().toStdString()), m_printer(printer)
{
}

CTextPrinter::~CTextPrinter()
{
    if (m_documentStarted)
        End();
}

void CTextPrinter::Start()
{
    m_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_printer->setDocName(QCoreApplication::applicationName());
    // Failures of the printer are not reported; the text is run through to its end.
    m_painter.begin(m_printer);
    m_painter.setFont(m_font);
    m_documentStarted = true;

    const QFontMetrics metrics(m_font, m_printer);
    m_lineHeight = metrics.height();
    m_ascent = metrics.ascent();
    // The exact width, so that a full line of the fixed-pitch font ends at
    // the right margin and not a few characters past it.
    m_averageCharWidth = std::max(1.0, QFontMetricsF(m_font, m_printer).averageCharWidth());
    m_topMargin = m_printer->logicalDpiY() / 2;
    m_leftMargin = m_printer->logicalDpiX() / 2;
    m_pageHeight = m_printer->height();
    m_pageWidth = m_printer->width();
    m_charsPerLine = static_cast<int>((m_pageWidth - 2 * m_leftMargin) / m_averageCharWidth);
    m_y = m_topMargin;
}

void CTextPrinter::PrintLine(const std::string& text)
{
    drawLine(QString::fromStdString(text));
}

void CTextPrinter::printPiece(const std::u32string& text)
{
    drawLine(QString::fromStdU32String(text));
}

void CTextPrinter::drawLine(const QString& text)
{
    if (!m_pageStarted || m_y > m_pageHeight - m_topMargin) {
        if (m_pageStarted)
            m_printer->newPage();
        ++m_pageNumber;
        m_y = m_topMargin;
        m_pageStarted = true;
        printHeader();
    }
    drawTextAt(m_leftMargin, m_y, WithTabsExpanded(Drawable(text)));
    m_y += m_lineHeight;
}

void CTextPrinter::printHeader()
{
    m_painter.save();
    m_painter.setPen(Qt::black);
    const int top = m_topMargin - m_lineHeight * 3 / 2;
    drawTextAt(m_leftMargin, top, Drawable(QString::fromStdString(header)));
    const QString number = QString::number(m_pageNumber);
    const int numberWidth = QFontMetrics(m_font, m_printer).horizontalAdvance(number);
    drawTextAt(m_pageWidth - m_leftMargin - numberWidth, top, number);

    m_painter.setPen(QPen(Qt::red, std::max(1, m_printer->logicalDpiX() / 100), Qt::SolidLine));
    const int ruleY = m_topMargin - m_lineHeight / 2;
    m_painter.drawLine(m_leftMargin, ruleY, m_pageWidth - m_leftMargin, ruleY);
    m_painter.restore();
}

void CTextPrinter::drawTextAt(int x, int top, const QString& text)
{
    m_painter.drawText(QPoint(x, top + m_ascent), text);
}

void CTextPrinter::PrintWrapped(const std::string& line)
{
    std::u32string rest = QString::fromStdString(line).toStdU32String();
    const size_t width = static_cast<size_t>(std::max(1, m_charsPerLine));
    // On a line too narrow for the indent, continuations start at the margin,
    // so that every piece takes at least one character along.
    const size_t indent = width > kContinuationIndent ? kContinuationIndent : 0;
    size_t contentStart = 0;
    while (rest.size() > width) {
        size_t cut = width;
        while (cut > contentStart && !IsBlank(rest[cut]))
            --cut;
        size_t resume = cut + 1; // the blank at the break goes
        if (cut <= contentStart) {
            // A word longer than the line: cut it at the width.
            cut = width;
            resume = width;
        }
        printPiece(rest.substr(0, cut));
        rest = std::u32string(indent, U' ') + rest.substr(resume);
        contentStart = indent;
    }
    printPiece(rest);
}

void CTextPrinter::End()
{
    if (!m_documentStarted)
        return;
    if (m_painter.isActive())
        m_painter.end();
    m_documentStarted = false;
    m_pageStarted = false;
}
