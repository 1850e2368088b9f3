#pragma once

#include "ColorRef.h"
#include "FontDescription.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

// A link piece as drawn: where it can be clicked, and what it opens.
struct MarkupHotSpot {
    QRect rect;
    std::string target;
};

// One paint of a prepared markup text (entities already turned into markers):
// scans the text tag by tag, keeps the formatting state of that paint, and
// draws each text piece word-wrapped into the client rectangle.
class MarkupPainter
{
public:
    struct Setup {
        QRect client;
        FontDescription baseFont;
        ColorRef textColor = 0;
        ColorRef backgroundColor = 0xFFFFFF;
        int leftMargin = 0;
        int rightMargin = 0;
    };

    MarkupPainter(QPainter& painter, const Setup& setup);

    void Paint(const std::string& prepared);

    const std::vector<MarkupHotSpot>& hotSpots() const { return m_hotSpots; }
    // The bottom of the lowest line drawn (the client's top when none was),
    // and whether any text was left out because the rectangle was full.
    long long textBottom() const { return m_textBottom; }
    bool textCut() const { return m_textCut; }

private:
    struct Word {
        QString text;
        bool breakAfter = false;
    };

    void ApplyFontAttributes(std::string_view attributes);
    void ApplyRuleAttributes(std::string_view attributes);
    void EndFontBlock();
    void DrawPiece(std::string_view piece);
    void LayOut(const std::vector<Word>& words, const QFont& font);
    void DrawLine(const QString& line, int x, const QFont& font, int lineHeight, int ascent);
    void DrawPendingRule();

    static std::vector<Word> SplitWords(std::string_view piece);

    QPainter& m_painter;
    const Setup m_setup;

    // The drawing rectangle: right and bottom are exclusive.
    int m_left;
    int m_right;
    long long m_top;
    long long m_bottom;

    long long m_lineTop;
    int m_penX = 0;

    int m_bold = 0;
    int m_italic = 0;
    int m_underline = 0;
    int m_strikeOut = 0;
    int m_subscript = 0;
    int m_superscript = 0;
    int m_pendingRules = 0;
    int m_ruleThickness = 2;

    FontDescription m_saved;
    FontDescription m_current;
    ColorRef m_savedText;
    ColorRef m_savedBackground;
    ColorRef m_text;
    ColorRef m_background;
    bool m_sizeUsed = false;
    int m_lastDescent = 0;

    bool m_inLink = false;
    std::string m_linkTarget;
    std::vector<MarkupHotSpot> m_hotSpots;
    long long m_textBottom;
    bool m_textCut = false;
};
