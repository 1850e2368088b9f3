// How markup is laid out and drawn: each case is compared, pixel for pixel,
// with the same runs of text drawn straight where the markup's rules put them.
#include "CRichTextStatic.h"
#include "DialogUnits.h"
#include "MarkupImages.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include <memory>
#include <tuple>

using namespace markup_images;

namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kCourier = QStringLiteral("Courier New");
// The same red, green and blue as the table's "TLText" entry, the colour the default font block
// uses.
const QColor kTLText(0, 64, 128);

// Layout depends on the control's width and height, so each test chooses them.
std::unique_ptr<CRichTextStatic> Control(int width, int height)
{
    auto c = std::make_unique<CRichTextStatic>();
    c->setFont(DialogFont());
    c->resize(width, height);
    return c;
}

// The reference image has the control's size and background with the runs and fills painted
// straight on it; Difference returns an empty string when the two match and otherwise a
// description tagged with name.
void ExpectDrawn(CRichTextStatic& control, const std::vector<TextRun>& runs, const std::string& name,
                 const std::vector<Fill>& fills = {})
{
    const QImage expected = Reference(control.size(), ToQColor(control.BackgroundColor()), runs, fills);
    EXPECT_EQ(Difference(Render(control), expected, name), "");
}

} // namespace

TEST(RichTextLayout, StyleCountsNestAndNeverGoBelowZero)
{
    auto c = Control(400, 40);
    // Tag names ignore case; "</i>" ends italic even after "</b>" closed the outer bold, and the
    // second "</b>" finds the bold count at zero and leaves it there, so "D" is plain.
    c->SetMarkup("<b>A<i>B</b>C</i></b>D<U>E</u><strike>F</STRIKE>");
    const QFont bold = Base(true), boldItalic = Base(true, true), italic = Base(false, true), plain = Base();
    const QFont underline = Font(Base().family(), kDialogFontPixels, false, false, true);
    const QFont strike = Font(Base().family(), kDialogFontPixels, false, false, false, true);
    int x = 0;
    std::vector<TextRun> runs;
    // The runs sit end to end on one line, each starting where the previous one's advance in its
    // own font ends.
    for (const auto& [text, font] : std::vector<std::pair<QString, QFont>>{
             {"A", bold}, {"B", boldItalic}, {"C", italic}, {"D", plain}, {"E", underline}, {"F", strike}}) {
        runs.push_back({text, font, x, 0});
        x += Advance(font, text);
    }
    ExpectDrawn(*c, runs, "nesting");
}

TEST(RichTextLayout, EntitiesAreCharactersThatNeverMakeTags)
{
    auto c = Control(600, 40);
    // "&amp;" goes first, so "&amp;lt;" stays the five characters "&lt;";
    // entity names have their exact case.
    c->SetMarkup("&lt;b&gt;x&lt;/b&gt; &amp;lt; &AMP; &bull;&copy;&euro;&iquest;&para;&pound;&quot;&reg;&trade;");
    const QString shown = QString::fromUtf8("<b>x</b> &lt; &AMP; \u2022\u00A9\u20AC\u00BF\u00B6\u00A3\"\u00AE\u2122");
    ExpectDrawn(*c, {{shown, Base(), 0, 0}}, "entities");
}

TEST(RichTextLayout, NoBreakSpaceHoldsTwoWordsTogether)
{
    const QFont f = Base();
    // Too narrow for both words on one line.
    const int width = Advance(f, "aaaa bbbb") - 2;
    auto c = Control(width, 60);
    c->SetMarkup("aaaa bbbb");
    // The first run keeps its trailing space; the second word starts the next line at x 0.
    ExpectDrawn(*c, {{"aaaa ", f, 0, 0}, {"bbbb", f, 0, LineHeight(f)}}, "plain-space");
    c->SetMarkup("aaaa&nbsp;bbbb");
    // Joined by U+00A0 the words form one piece, drawn on one line even though it is wider than
    // the control.
    ExpectDrawn(*c, {{QString::fromUtf8("aaaa\u00A0bbbb"), f, 0, 0}}, "nbsp");
}

TEST(RichTextLayout, UnknownAndUnterminatedTagsShowAsText)
{
    const QFont f = Base();
    auto c = Control(400, 40);
    // An unknown tag: its "<" is a piece of its own, the rest is text.
    c->SetMarkup("a<p>b");
    // The pieces are drawn separately, so "p>b" starts after the advance of "<" rather than where
    // the whole string would put it.
    ExpectDrawn(*c, {{"a", f, 0, 0}, {"<", f, Advance(f, "a"), 0}, {"p>b", f, Advance(f, "a") + Advance(f, "<"), 0}},
                "unknown-tag");
    // "<b" without its ">" is no tag either.
    c->SetMarkup("x<b y");
    ExpectDrawn(*c, {{"x", f, 0, 0}, {"<", f, Advance(f, "x"), 0}, {"b y", f, Advance(f, "x") + Advance(f, "<"), 0}},
                "unclosed-bold");
    // A font tag that nothing closes: the rest of the text as it is.
    c->SetMarkup("x<b>y</b><font color=\"red\" z");
    ExpectDrawn(*c,
                {{"x", f, 0, 0},
                 {"y", Base(true), Advance(f, "x"), 0},
                 {"<font color=\"red\" z", f, Advance(f, "x") + Advance(Base(true), "y"), 0}},
                "unterminated-font");
    // The first ">" closes the tag, even one that opens another.
    c->SetMarkup("<font color=\"red\" <i>z");
    // The "<i" is read as part of the font tag's attributes, so no italic follows and "z" is only
    // red.
    ExpectDrawn(*c, {{"z", f, 0, 0, QColor(255, 0, 0)}}, "font-closed-early");
}

TEST(RichTextLayout, WordsWrapAtTheRightEdgeAndAreNeverSplit)
{
    const QFont f = Base();
    const int lh = LineHeight(f);
    // Two pixels over the text's advance; the two controls below sit three pixels either side of
    // this.
    const int oneLine = Advance(f, "aaa bbb ccc") + 2;
    {
        auto c = Control(oneLine + 3, 60);
        c->SetMarkup("aaa bbb ccc");
        ExpectDrawn(*c, {{"aaa bbb ccc", f, 0, 0}}, "fits");
    }
    {
        auto c = Control(oneLine - 3, 60);
        c->SetMarkup("aaa bbb ccc");
        // The break falls after the space, which stays on the first line.
        ExpectDrawn(*c, {{"aaa bbb ", f, 0, 0}, {"ccc", f, 0, lh}}, "wraps");
    }
    {
        // Wider than the control: on a line of its own, cut off at the edge.
        auto c = Control(60, 100);
        c->SetMarkup("ab Pneumonoultramicroscopicsilicovolcanoconiosis cd");
        ExpectDrawn(*c,
                    {{"ab ", f, 0, 0}, {"Pneumonoultramicroscopicsilicovolcanoconiosis ", f, 0, lh}, {"cd", f, 0, 2 * lh}},
                    "long-word");
    }
}

TEST(RichTextLayout, OnlyWholeLinesAreDrawn)
{
    const QFont f = Base();
    const int lh = LineHeight(f);
    // Room for two and a half lines: the third line would be cut, so it is not drawn at all.
    auto c = Control(200, 2 * lh + lh / 2);
    c->SetMarkup("one<br>two<br>three");
    ExpectDrawn(*c, {{"one", f, 0, 0}, {"two", f, 0, lh}}, "clipped");
}

TEST(RichTextLayout, LineFeedsBreakAndLeadingSpacesOnlyContinueALine)
{
    const QFont f = Base();
    const QFont b = Base(true);
    const int lh = LineHeight(f);
    auto c = Control(300, 80);
    // "\r\n" breaks the line and leaves a space at the end of "a"; the spaces after "</b>"
    // continue the line and are drawn, while those after "<br>" start a line and are dropped.
    c->SetMarkup("a\r\nb<b>x</b>   y<br>   z");
    ExpectDrawn(*c,
                {{"a ", f, 0, 0},
                 {"b", f, 0, lh},
                 {"x", b, Advance(f, "b"), lh},
                 {"   y", f, Advance(f, "b") + Advance(b, "x"), lh},
                 {"z", f, 0, 2 * lh}},
                "spaces");
}

TEST(RichTextLayout, ContinuedLineMovesAWordDownRatherThanCutIt)
{
    const QFont f = Base();
    const QFont b = Base(true);
    // Room for the bold word and half the plain one: "bbbb" follows with no space, yet it moves
    // down whole.
    auto c = Control(Advance(b, "aaaa") + Advance(f, "bbbb") / 2, 60);
    c->SetMarkup("<b>aaaa</b>bbbb");
    ExpectDrawn(*c, {{"aaaa", b, 0, 0}, {"bbbb", f, 0, LineHeight(f)}}, "continued");
}

TEST(RichTextLayout, BreakAfterANearlyFullLineMovesDownOnce)
{
    const QFont f = Base();
    const QFont b = Base(true);
    // Room for the bold word but not for a blank after it.
    auto c = Control(Advance(b, "xxxx") + 3, 60);
    for (const char* markup : {"<b>xxxx</b><br>next", "<b>xxxx</b>\r\nnext"}) {
        c->SetMarkup(markup);
        ExpectDrawn(*c, {{"xxxx", b, 0, 0}, {"next", f, 0, LineHeight(f)}}, markup);
    }
}

TEST(RichTextLayout, SizeEnlargesTheBlockAndItsEndDropsTheLineByTheDescent)
{
    const QFont f = Base();
    const QFont big = Font(f.family(), kDialogFontPixels + 6);
    const int descent = QFontMetrics(big).descent();
    // A descent of zero would leave the shifts below indistinguishable from none.
    ASSERT_GT(descent, 0);
    auto c = Control(300, 80);
    // "6" adds six pixels to the font; after "</font>" the rest of that line sits lower by the big
    // font's descent and the next line follows one normal line height below.
    c->SetMarkup("<font size=\"6\">A</font>B<br>C");
    ExpectDrawn(*c,
                {{"A", big, 0, 0},
                 {"B", f, Advance(big, "A"), descent},
                 {"C", f, 0, descent + LineHeight(f)}},
                "size");
    // "+6" reads as 6; a negative size makes the font smaller.
    c->SetMarkup("<font size=\"+6\">A</font><font size=\"-3\">B</font>");
    const QFont small = Font(f.family(), kDialogFontPixels - 3);
    ExpectDrawn(*c, {{"A", big, 0, 0}, {"B", small, Advance(big, "A"), descent}}, "signed-size");
}

TEST(RichTextLayout, BigAndSmallChangeTheHeightByOnePixel)
{
    const QFont f = Base();
    auto c = Control(300, 40);
    // Each "<big>" adds a pixel and each "<small>" takes one away; nested tags add up, so "d" is
    // two pixels larger.
    c->SetMarkup("<big>a</big>b<small>c</small><big><big>d</big></big>");
    const QFont big = Font(f.family(), kDialogFontPixels + 1);
    const QFont bigger = Font(f.family(), kDialogFontPixels + 2);
    const QFont small = Font(f.family(), kDialogFontPixels - 1);
    const int x1 = Advance(big, "a"), x2 = x1 + Advance(f, "b"), x3 = x2 + Advance(small, "c");
    ExpectDrawn(*c, {{"a", big, 0, 0}, {"b", f, x1, 0}, {"c", small, x2, 0}, {"d", bigger, x3, 0}}, "big-small");
}

TEST(RichTextLayout, CodeEndsInTheControlsBaseFontNotTheBlocksFace)
{
    auto c = Control(300, 40);
    // The default block is Tahoma six pixels larger in TLText; "<code>" changes the face to
    // Courier New at the same size, and after "</code>" the control's base font returns while the
    // colour stays TLText.
    c->SetMarkupDefaultFont("x<code>y</code>z");
    const QFont tahoma = Font(kTahoma, kDialogFontPixels + 6);
    const QFont code = Font(kCourier, kDialogFontPixels + 6);
    const QFont base = Base();
    const int x1 = Advance(tahoma, "x"), x2 = x1 + Advance(code, "y");
    ExpectDrawn(*c, {{"x", tahoma, 0, 0, kTLText}, {"y", code, x1, 0, kTLText}, {"z", base, x2, 0, kTLText}}, "code");
}

TEST(RichTextLayout, ColorsByNameTripleAndHexAgree)
{
    const QFont f = Base();
    auto c = Control(300, 40);
    // "#F00" is not seven characters, so it reads as colour 0, black; bgcolor paints the run's
    // background yellow.
    c->SetMarkup("<font color=\"Red\">a</font><font color=\"255,0,0\">b</font><font color=\"#FF0000\">c</font>"
                 "<font color=\"#F00\">d</font><font color=\"navy\" bgcolor=\"Yellow\">e</font>f");
    const QColor red(255, 0, 0);
    int x = 0;
    std::vector<TextRun> runs;
    for (const auto& [text, color, background] : std::vector<std::tuple<QString, QColor, QColor>>{
             {"a", red, Qt::white}, {"b", red, Qt::white}, {"c", red, Qt::white},
             {"d", Qt::black, Qt::white}, {"e", QColor(0, 0, 128), QColor(255, 255, 0)}, {"f", Qt::black, Qt::white}}) {
        runs.push_back({text, f, x, 0, color, background});
        x += Advance(f, text);
    }
    ExpectDrawn(*c, runs, "colours");
}

TEST(RichTextLayout, SubscriptAndSuperscriptMoveByHalfTheAscent)
{
    const QFont f = Base();
    // Integer half of the ascent; the leading "<br>" puts the text on the second line so a raised
    // run stays inside the control.
    const int half = QFontMetrics(f).ascent() / 2;
    auto c = Control(300, 60);
    c->SetMarkup("<br>a<sub>b</sub>c<sup>d</sup><sub><sup>e</sup></sub>");
    const int lh = LineHeight(f);
    int x = 0;
    std::vector<TextRun> runs;
    for (const auto& [text, shift] : std::vector<std::pair<QString, int>>{
             {"a", 0}, {"b", half}, {"c", 0}, {"d", -half}, {"e", 0}}) {
        runs.push_back({text, f, x, lh + shift});
        x += Advance(f, text);
    }
    ExpectDrawn(*c, runs, "sub-sup");
}

TEST(RichTextLayout, RulesCrossTheWholeWidthBelowALineBreak)
{
    const QFont f = Base();
    const int lh = LineHeight(f);
    auto c = Control(200, 120);
    // "<HR>" has no size of its own and repeats the 5 given before it; "size=x" still breaks the
    // line, which is why "d" is one line height below "c" with no extra rule height.
    c->SetMarkup("a<hr size=5>b<HR>c<hr size=x>d");
    // A rule keeps the thickness it was given; "x" is no number: no rule.
    ExpectDrawn(*c,
                {{"a", f, 0, 0}, {"b", f, 0, lh + 5}, {"c", f, 0, 2 * lh + 10}, {"d", f, 0, 3 * lh + 10}},
                "rules", {{QRect(0, lh, 200, 5), Qt::black}, {QRect(0, 2 * lh + 5, 200, 5), Qt::black}});
    // A new text starts again at the default rule thickness of 2.
    c->SetMarkup("a<hr>b");
    ExpectDrawn(*c, {{"a", f, 0, 0}, {"b", f, 0, lh + 2}}, "default-rule", {{QRect(0, lh, 200, 2), Qt::black}});
}

TEST(RichTextLayout, EveryPaintOfATextLooksTheSame)
{
    auto c = Control(200, 120);
    c->SetMarkup("a<hr>b<hr size=6>c<hr>d");
    // Rule thicknesses carry from one rule to the next within a paint, so a second paint matches
    // only if that state starts afresh each time.
    const QImage first = Render(*c);
    EXPECT_EQ(Difference(Render(*c), first, "repaint"), "");
}

TEST(RichTextLayout, AControlKeepsItsOwnTextInTheDefaultBlockUntilGivenMarkup)
{
    auto c = Control(300, 40);
    // Before any markup, the control's own text is shown in the default block: Tahoma six pixels
    // larger in TLText.
    c->SetWindowText("x");
    ExpectDrawn(*c, {{"x", Font(kTahoma, kDialogFontPixels + 6), 0, 0, kTLText}}, "template-text");
    c->SetMarkup("x");
    // WindowText gives back the markup exactly as set.
    EXPECT_EQ(c->WindowText(), "x");
    ExpectDrawn(*c, {{"x", Base(), 0, 0}}, "markup");
    c->SetMarkupDefaultFont("x");
    // SetMarkupDefaultFont stores the text wrapped in the default block's font tag.
    EXPECT_EQ(c->WindowText(), "<font size=\"+6\" color=\"TLText\" face=\"Tahoma\">x</font>");
}

TEST(RichTextLayout, ColorSettersReturnThePreviousColorAndSetTextResetsThem)
{
    auto c = Control(100, 40);
    c->SetMarkup("x");
    const ColorRef window = c->BackgroundColor();
    const ColorRef windowText = c->TextColor();
    // Until set, the colours come from the application palette's Base and Text roles.
    EXPECT_EQ(window, FromQColor(QGuiApplication::palette().color(QPalette::Base)));
    EXPECT_EQ(windowText, FromQColor(QGuiApplication::palette().color(QPalette::Text)));

    // Each setter returns the colour it replaces and accepts names, decimal triples and "#"
    // hexadecimal alike.
    EXPECT_EQ(c->SetTextColor("Red"), windowText);
    EXPECT_EQ(c->SetTextColor(MakeColorRef(1, 2, 3)), MakeColorRef(255, 0, 0));
    EXPECT_EQ(c->SetBackgroundColor("#102030"), window);
    EXPECT_EQ(c->SetBackgroundColor("0,128,255"), MakeColorRef(0x10, 0x20, 0x30));
    ExpectDrawn(*c, {{"x", Base(), 0, 0, QColor(1, 2, 3), QColor(0, 128, 255)}}, "own-colours");

    // Setting markup again restores both palette colours; SetMarkupDefaultFontAndBackground then
    // changes only the background.
    c->SetMarkup("x");
    EXPECT_EQ(c->BackgroundColor(), window);
    EXPECT_EQ(c->TextColor(), windowText);
    c->SetMarkupDefaultFontAndBackground("x", MakeColorRef(165, 195, 210));
    EXPECT_EQ(c->BackgroundColor(), MakeColorRef(165, 195, 210));
    EXPECT_EQ(c->TextColor(), windowText);
}
