/*
 * Draws one markup text into a client rectangle in a single pass. Paint walks the text and turns
 * each tag into a change of counters, font, colors or link state, then hands each run of text to
 * DrawPiece. DrawPiece builds the font from that state, SplitWords cuts the run into words, LayOut
 * wraps them and DrawLine paints each line. m_lineTop and m_penX carry over between pieces, so a
 * piece continues the line the previous one left open. Links leave hot spots, and rules are drawn
 * after the break that precedes them.
 */
#include "MarkupPainter.h"

#include "MarkupEntities.h"
#include "NamedColor.h"
#include "ToolkitFonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace {

enum class Tag {
    Bold, EndBold, Italic, EndItalic, Underline, EndUnderline, Strike, EndStrike,
    Big, EndBig, Small, EndSmall, Sub, EndSub, Sup, EndSup,
    Font, EndFont, Code, EndCode, Link, EndLink, Rule, Break, None,
};

struct TagText {
    const char* text;
    Tag tag;
};

// Compared in this order; the first that the remaining text starts with wins.
const TagText kTags[] = {
    {"<B>", Tag::Bold}, {"</B>", Tag::EndBold},
    {"<I>", Tag::Italic}, {"</I>", Tag::EndItalic},
    {"<U>", Tag::Underline}, {"</U>", Tag::EndUnderline},
    {"<STRIKE>", Tag::Strike}, {"</STRIKE>", Tag::EndStrike},
    {"<BIG>", Tag::Big}, {"</BIG>", Tag::EndBig},
    {"<SMALL>", Tag::Small}, {"</SMALL>", Tag::EndSmall},
    {"<SUB>", Tag::Sub}, {"</SUB>", Tag::EndSub},
    {"<SUP>", Tag::Sup}, {"</SUP>", Tag::EndSup},
    {"<FONT", Tag::Font}, {"</FONT>", Tag::EndFont},
    {"<CODE>", Tag::Code}, {"</CODE>", Tag::EndCode},
    {"<A HREF=", Tag::Link}, {"</A>", Tag::EndLink},
    {"<HR", Tag::Rule}, {"<BR>", Tag::Break},
};

const char* const kCodeFace = "Courier New";
// Used as a piece of its own for <BR> and <HR>: SplitWords drops the "\r" and turns the "\n" into
// a one-blank word that forces a break, and DrawPiece recognises it to reset the pen.
const char* const kLineBreakPiece = "\r\n";

// Far beyond anything a control shows; keeps every sum of heights in range.
constexpr long long kMaxNumber = 1000000;
constexpr int kMaxFontHeight = 100000;

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Only the text side is upper-cased, so every prefix must be written in capitals: "<b>" and "<B>"
// both match "<B>".
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Upper(text[i]) != prefix[i])
            return false;
    return true;
}

// length is written only on a match. The prefix tags "<FONT" and "<HR" match with or without
// attributes, and Paint finds their ">".
Tag MatchTag(std::string_view rest, size_t& length)
{
    for (const TagText& t : kTags) {
        const std::string_view text(t.text);
        if (StartsWithNoCase(rest, text)) {
            length = text.size();
            return t.tag;
        }
    }
    return Tag::None;
}

// A decimal integer as the C library's atoi reads it (blanks, sign, digits),
// held within kMaxNumber so that no sum built from it can overflow.
long long ReadDecimal(std::string_view text)
{
    // Example: " -12px" reads as -12, and "99999999" stops at 1000000.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(kMaxNumber, value * 10 + (text[i] - '0'));
    return negative ? -value : value;
}

int ClampHeight(long long height)
{
    // Each tag or SIZE step adds one bounded change to a bounded height, so the result stays
    // within plus or minus 100000.
    return static_cast<int>(std::clamp<long long>(height, -kMaxFontHeight, kMaxFontHeight));
}

int ClampToInt(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, INT_MIN / 4, INT_MAX / 4));
}

bool IsSpace(char c) { return c == ' '; }

} // namespace

// m_saved is the base font and never changes during a paint, so every </FONT> and </CODE> returns
// to it rather than to an enclosing block's font.
MarkupPainter::MarkupPainter(QPainter& painter, const Setup& setup)
    : m_painter(painter)
    , m_setup(setup)
    , m_left(setup.client.left() + setup.leftMargin)
    , m_right(setup.client.left() + setup.client.width() - setup.rightMargin)
    , m_top(setup.client.top())
    , m_bottom(static_cast<long long>(setup.client.top()) + setup.client.height())
    , m_lineTop(setup.client.top())
    , m_saved(setup.baseFont)
    , m_current(setup.baseFont)
    , m_savedText(setup.textColor)
    , m_savedBackground(setup.backgroundColor)
    , m_text(setup.textColor)
    , m_background(setup.backgroundColor)
    , m_textBottom(setup.client.top())
{
    RegisterToolkitFonts();
    // The base font's descent is kept so that an </FONT> before any text still has a descent to
    // add.
    m_lastDescent = QFontMetrics(m_saved.ToQFont()).descent();
}

void MarkupPainter::Paint(const std::string& prepared)
{
    m_painter.fillRect(m_setup.client, ToQColor(m_setup.backgroundColor));

    const std::string_view text(prepared);
    size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view rest = text.substr(pos);
        size_t tagLength = 0;
        const Tag tag = rest[0] == '<' ? MatchTag(rest, tagLength) : Tag::None;
        if (tag == Tag::None) {
            // A "<" that opens no known tag is shown as it is, on its own.
            const size_t end = rest[0] == '<' ? 1 : std::min(rest.find('<'), rest.size());
            // Example: in "a<b c" the piece "a" is drawn, then "<" alone because it is not "<B>",
            // then "b c".
            DrawPiece(rest.substr(0, end));
            pos += end;
            continue;
        }
        if (tag == Tag::Font || tag == Tag::Link || tag == Tag::Rule) {
            // The tag ends at the first '>' after its name; quotes are not taken into account.
            const size_t close = rest.find('>', tagLength);
            if (close == std::string_view::npos) {
                // Nothing can close it and no tag can follow: the rest is text.
                DrawPiece(rest);
                return;
            }
            const std::string_view inside = rest.substr(tagLength, close - tagLength);
            pos += close + 1;
            if (tag == Tag::Font) {
                ApplyFontAttributes(inside);
            } else if (tag == Tag::Link) {
                // Markers in the target go back to characters. The target stays set until the next
                // <A HREF=...>; </A> only clears m_inLink.
                m_linkTarget = MarkupEntities::Decode(std::string(inside));
                m_inLink = true;
            } else {
                ApplyRuleAttributes(inside);
                // The rule is only counted here; DrawPiece draws it after the break piece has
                // moved m_lineTop below the current line.
                ++m_pendingRules;
                DrawPiece(kLineBreakPiece);
            }
            continue;
        }
        pos += tagLength;
        switch (tag) {
        // Style tags nest by count, and an extra closing tag cannot go below zero: "<B><B></B>" is
        // still bold.
        case Tag::Bold: ++m_bold; break;
        case Tag::EndBold: m_bold = std::max(0, m_bold - 1); break;
        case Tag::Italic: ++m_italic; break;
        case Tag::EndItalic: m_italic = std::max(0, m_italic - 1); break;
        case Tag::Underline: ++m_underline; break;
        case Tag::EndUnderline: m_underline = std::max(0, m_underline - 1); break;
        case Tag::Strike: ++m_strikeOut; break;
        case Tag::EndStrike: m_strikeOut = std::max(0, m_strikeOut - 1); break;
        case Tag::Sub: ++m_subscript; break;
        case Tag::EndSub: m_subscript = std::max(0, m_subscript - 1); break;
        case Tag::Sup: ++m_superscript; break;
        case Tag::EndSup: m_superscript = std::max(0, m_superscript - 1); break;
        // A character height is negative: larger means one more below zero.
        case Tag::Big:
        case Tag::EndSmall:
            m_current.height = ClampHeight(m_current.height < 0 ? m_current.height - 1LL : m_current.height + 1LL);
            break;
        case Tag::EndBig:
        case Tag::Small:
            m_current.height = ClampHeight(m_current.height < 0 ? m_current.height + 1LL : m_current.height - 1LL);
            break;
        case Tag::EndFont: EndFontBlock(); break;
        case Tag::Code: m_current.face = kCodeFace; break;
        // </CODE> restores the whole base font, so it also undoes sizes and faces set since by
        // <FONT> or <BIG>; colors stay as they are.
        case Tag::EndCode: m_current = m_saved; break;
        case Tag::EndLink: m_inLink = false; break;
        case Tag::Break: DrawPiece(kLineBreakPiece); break;
        default: break;
        }
    }
}

// Colors and font go back to the base rather than to an enclosing block, so font blocks do not
// nest. After a SIZE, the next line starts lower by the last drawn font's descent.
void MarkupPainter::EndFontBlock()
{
    m_text = m_savedText;
    m_background = m_savedBackground;
    m_current = m_saved;
    if (m_sizeUsed) {
        m_lineTop += m_lastDescent;
        m_sizeUsed = false;
    }
}

// Reads COLOR, BGCOLOR, FACE and SIZE words in any order and case. Each takes the first quoted
// text after its keyword as its value, and no '=' is checked. Any other word is skipped up to the
// next blank.
void MarkupPainter::ApplyFontAttributes(std::string_view attributes)
{
    size_t i = 0;
    while (i < attributes.size()) {
        if (IsSpace(attributes[i])) {
            ++i;
            continue;
        }
        const std::string_view word = attributes.substr(i);
        enum { Color, Background, Face, Size, Other } kind = Other;
        size_t keyword = 0;
        if (StartsWithNoCase(word, "COLOR")) {
            kind = Color;
            keyword = 5;
        } else if (StartsWithNoCase(word, "BGCOLOR")) {
            kind = Background;
            keyword = 7;
        } else if (StartsWithNoCase(word, "FACE")) {
            kind = Face;
            keyword = 4;
        } else if (StartsWithNoCase(word, "SIZE")) {
            kind = Size;
            keyword = 4;
        }
        if (kind == Other) {
            const size_t space = attributes.find(' ', i);
            i = space == std::string_view::npos ? attributes.size() : space;
            continue;
        }
        const size_t open = attributes.find('"', i + keyword);
        if (open == std::string_view::npos) {
            // No quoted value: the word is ignored.
            const size_t space = attributes.find(' ', i);
            i = space == std::string_view::npos ? attributes.size() : space;
            continue;
        }
        const size_t close = attributes.find('"', open + 1);
        if (close == std::string_view::npos)
            return;  // an unterminated value ends the attributes
        // Values are data, so markers become characters again: FACE="A&amp;B" gives the face name
        // "A&B".
        const std::string value = MarkupEntities::Decode(std::string(attributes.substr(open + 1, close - open - 1)));
        switch (kind) {
        case Color: m_text = NamedColor(value).color(); break;
        case Background: m_background = NamedColor(value).color(); break;
        case Face: m_current.SetFace(value); break;
        case Size:
            // With a height of -12, SIZE="2" gives -14 (two larger) and SIZE="-1" gives -11.
            m_current.height = ClampHeight(m_current.height - ReadDecimal(value));
            m_sizeUsed = true;
            break;
        case Other: break;
        }
        i = close + 1;
    }
}

// Only a blank-separated word starting with SIZE counts, and its number is read after '=':
// "SIZE=4" gives 4, while a bare "SIZE" gives 0 and draws no rule. The thickness stays for later
// rules of the same paint.
void MarkupPainter::ApplyRuleAttributes(std::string_view attributes)
{
    size_t i = 0;
    while (i < attributes.size()) {
        if (IsSpace(attributes[i])) {
            ++i;
            continue;
        }
        size_t end = attributes.find(' ', i);
        if (end == std::string_view::npos)
            end = attributes.size();
        const std::string_view word = attributes.substr(i, end - i);
        if (StartsWithNoCase(word, "SIZE")) {
            const size_t equals = word.find('=');
            m_ruleThickness = equals == std::string_view::npos
                ? 0
                : static_cast<int>(ReadDecimal(word.substr(equals + 1)));
        }
        i = end;
    }
}

// Each word keeps its trailing blank: "ab cd\n" gives "ab " and "cd ", the second with breakAfter.
// A marker becomes its character, so "&nbsp;" joins its neighbours into one word.
std::vector<MarkupPainter::Word> MarkupPainter::SplitWords(std::string_view piece)
{
    std::vector<Word> words;
    Word current;
    size_t i = 0;
    while (i < piece.size()) {
        const char c = piece[i];
        if (c == '\r') {
            ++i;
        } else if (c == '\n') {
            current.text += QLatin1Char(' ');
            current.breakAfter = true;
            words.push_back(std::move(current));
            current = Word();
            ++i;
        } else if (c == ' ') {
            current.text += QLatin1Char(' ');
            words.push_back(std::move(current));
            current = Word();
            ++i;
        } else if (c == MarkupEntities::kMarker) {
            const unsigned char code = i + 1 < piece.size() ? static_cast<unsigned char>(piece[i + 1]) : 0;
            const char32_t ch = MarkupEntities::Character(code);
            current.text += QString::fromUcs4(&ch, 1);
            i += i + 1 < piece.size() ? 2 : 1;
        } else {
            // Every special byte is ASCII, so a run between them is whole UTF-8.
            size_t end = i;
            while (end < piece.size() && piece[end] != '\r' && piece[end] != '\n' && piece[end] != ' '
                   && piece[end] != MarkupEntities::kMarker)
                ++end;
            current.text += QString::fromUtf8(piece.data() + i, static_cast<qsizetype>(end - i));
            i = end;
        }
    }
    if (!current.text.isEmpty())
        words.push_back(std::move(current));
    return words;
}

void MarkupPainter::DrawPiece(std::string_view piece)
{
    // The font is rebuilt for each piece from the current description and the style counters, so a
    // tag takes effect from the next piece on.
    QFont font = m_current.ToQFont();
    font.setWeight(m_bold > 0 ? QFont::Bold : QFont::Normal);
    font.setItalic(m_italic > 0);
    font.setUnderline(m_underline > 0);
    font.setStrikeOut(m_strikeOut > 0);
    const QFontMetrics metrics(font);
    m_lastDescent = metrics.descent();
    m_painter.setFont(font);

    // Subscript moves the piece down by half the ascent and superscript moves it up by the same
    // amount, so with both open they cancel. The drawing rectangle moves too, so LayOut's fit test
    // is unchanged, and the shift is undone after layout.
    const int half = metrics.ascent() / 2;
    const int shift = (m_subscript > 0 ? half : 0) - (m_superscript > 0 ? half : 0);
    m_lineTop += shift;
    m_top += shift;
    m_bottom += shift;

    const std::vector<Word> words = SplitWords(piece);
    LayOut(words, font);
    if (piece == kLineBreakPiece)
        m_penX = 0;

    m_lineTop -= shift;
    m_top -= shift;
    m_bottom -= shift;

    // The hot spot has the width of the whole piece measured as one run. It ends at the pen and
    // sits on the line where the piece ended.
    if (m_inLink) {
        QString whole;
        for (const Word& w : words)
            whole += w.text;
        const int width = metrics.horizontalAdvance(whole);
        const int right = m_left + m_penX;
        m_hotSpots.push_back({QRect(right - width, ClampToInt(m_lineTop), width, metrics.height()), m_linkTarget});
    }

    // DrawPiece draws one pending rule at a time. <HR> counts its rule and breaks the line at
    // once, so the rule lands right below that break.
    if (m_pendingRules > 0)
        DrawPendingRule();
}

// Words are never split: a word too wide even for an empty line at the left edge is drawn and
// overruns. The last line stays open, with m_lineTop not advanced, unless a break ends it.
void MarkupPainter::LayOut(const std::vector<Word>& words, const QFont& font)
{
    // Whether words from the given one on would show anything.
    auto textFrom = [&words](size_t first) {
        for (size_t i = first; i < words.size(); ++i)
            if (words[i].text.count(QLatin1Char(' ')) != words[i].text.size())
                return true;
        return false;
    };
    // With fewer than two pixel rows left, nothing is drawn, and the text counts as cut only if
    // some word holds more than blanks.
    if (!(m_lineTop < m_bottom - 1)) {
        m_textCut = m_textCut || textFrom(0);
        m_penX = 0;
        return;
    }
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    const int ascent = metrics.ascent();

    QString line;
    int lineWidth = 0;
    bool firstLine = true;
    bool anyLine = false;
    bool endedWithBreak = false;
    int lastLineEnd = 0;
    // Spaces that open the piece are kept only where it continues a line.
    bool dropLeadingSpaces = m_penX == 0;

    auto startX = [&] { return firstLine ? m_penX : 0; };
    // Emits the current line; returns false once the rectangle is full.
    auto emitLine = [&](bool moreFollows, bool forcedBreak) {
        const int x = m_left + startX();
        DrawLine(line, x, font, lineHeight, ascent);
        lastLineEnd = startX() + (line.isEmpty() ? 0 : metrics.horizontalAdvance(line));
        anyLine = true;
        endedWithBreak = forcedBreak;
        // The line top moves on only when something follows this line.
        if (moreFollows || forcedBreak)
            m_lineTop += lineHeight;
        firstLine = false;
        line.clear();
        lineWidth = 0;
        dropLeadingSpaces = true;
        return m_lineTop < m_bottom;
    };

    // Drops the spaces a line must not start with; true when a word is left.
    auto trimStart = [&](QString& text) {
        qsizetype n = 0;
        while (n < text.size() && text.at(n) == QLatin1Char(' '))
            ++n;
        text.remove(0, n);
        if (!text.isEmpty())
            dropLeadingSpaces = false;
        return !text.isEmpty();
    };

    for (size_t i = 0; i < words.size(); ++i) {
        QString text = words[i].text;
        // At the start of a line where blanks are dropped, a word loses its leading blanks, and it
        // is skipped when nothing is left.
        bool keep = !(dropLeadingSpaces && line.isEmpty()) || trimStart(text);
        if (keep) {
            int wordWidth = metrics.horizontalAdvance(text);
            // Two pixels are held back at the right. Example: a width of 200 with the pen at 150
            // leaves 48 on the first line, so a 50-pixel word moves to the next line at the left
            // edge.
            const int available = (m_right - m_left) - startX() - 2;
            // A word that does not fit moves down, unless it would stand alone
            // at the left edge anyway: words are never split.
            const bool fits = lineWidth + wordWidth < available;
            const bool aloneAtLeftEdge = line.isEmpty() && startX() == 0;
            const bool onlySpaces = text.count(QLatin1Char(' ')) == text.size();
            if (!fits && !aloneAtLeftEdge && onlySpaces) {
                // Blanks that overrun the line end it without a line of their
                // own: a line break after them must move down only once.
                keep = false;
            } else if (!fits && !aloneAtLeftEdge) {
                // When the pen was far right, the emitted line can be empty; DrawLine skips it,
                // and m_lineTop still moves down.
                if (!emitLine(true, false)) {
                    m_textCut = m_textCut || textFrom(i);
                    break;
                }
                keep = trimStart(text);
                wordWidth = keep ? metrics.horizontalAdvance(text) : 0;
            }
            if (keep) {
                line += text;
                lineWidth += wordWidth;
            }
        }
        if (words[i].breakAfter) {
            // A forced break moves down even after an empty line, so "abc<BR><BR>" leaves one
            // blank line.
            if (!emitLine(i + 1 < words.size(), true)) {
                m_textCut = m_textCut || textFrom(i + 1);
                break;
            }
        }
    }
    if (!line.isEmpty() && m_lineTop < m_bottom)
        emitLine(false, false);

    // The pen returns to the left edge after a break or when no line was laid out.
    m_penX = (!anyLine || endedWithBreak) ? 0 : lastLineEnd;
}

// A line whose full height would pass m_bottom is not drawn and marks the text as cut. The
// background fills only the width of the text.
void MarkupPainter::DrawLine(const QString& line, int x, const QFont& font, int lineHeight, int ascent)
{
    if (line.isEmpty())
        return;
    if (m_lineTop > m_bottom - lineHeight) {
        m_textCut = true;
        return;
    }
    m_textBottom = std::max(m_textBottom, m_lineTop + lineHeight);
    const int top = static_cast<int>(m_lineTop);
    const QFontMetrics metrics(font);
    m_painter.fillRect(QRect(x, top, metrics.horizontalAdvance(line), lineHeight), ToQColor(m_background));
    m_painter.setPen(ToQColor(m_text));
    m_painter.drawText(QPoint(x, top + ascent), line);
}

// The rule is clipped to the client rectangle rather than the shifted drawing area, spans the full
// client width regardless of margins, and takes the text color. m_lineTop moves on by the
// thickness whether or not any of the rule was visible.
void MarkupPainter::DrawPendingRule()
{
    const long long clientTop = m_setup.client.top();
    const long long clientBottom = clientTop + m_setup.client.height();
    if (m_ruleThickness > 0 && m_lineTop < clientBottom && m_lineTop + m_ruleThickness > clientTop) {
        const int from = static_cast<int>(std::max(m_lineTop, clientTop));
        const int to = static_cast<int>(std::min(m_lineTop + m_ruleThickness, clientBottom));
        m_painter.fillRect(QRect(m_setup.client.left(), from, m_setup.client.width(), to - from), ToQColor(m_text));
    }
    m_lineTop += m_ruleThickness;
    m_penX = 0;
    --m_pendingRules;
}
