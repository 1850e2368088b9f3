// One paint of the welcome text by the markup renderer, beside the same words
// drawn by QPainter's own word-wrapping text drawing into the same image.
#include "BenchSupport.h"
#include "../host/WelcomeMarkup.h"

#include "CRichTextStatic.h"
#include "DialogUnits.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace {

// The welcome dialog's message area: 456 x 196 dialog units.
const QSize kArea(684, 318);

// The welcome text as the renderer shows it: tags gone, entities and breaks
// turned into their characters.
QString PlainWelcomeText()
{
    QString text = QString::fromUtf8(WelcomeMarkup());
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text.replace(QStringLiteral("&bull;"), QString(QChar(0x2022)));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text;
}

void BM_RichTextPaint(benchmark::State& state)
{
    CRichTextStatic control;
    control.setFont(DialogFont());
    control.resize(kArea);
    control.SetMarkup(WelcomeMarkup());
    QImage image(kArea, QImage::Format_ARGB32_Premultiplied);
    control.render(&image);  // warms the font caches, as any first paint does
    for (auto _ : state) {
        control.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RichTextPaint)->Unit(benchmark::kMicrosecond);

void BM_PlainDrawTextBaseline(benchmark::State& state)
{
    const QString text = PlainWelcomeText();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(kDialogFontPixels + 4);
    QImage image(kArea, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.setFont(font);
        p.setPen(QColor(0, 64, 128));
        p.drawText(image.rect(), Qt::TextWordWrap, text);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainDrawTextBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    ReportRatio("BM_RichTextPaint", "BM_PlainDrawTextBaseline");
    return RunBenchmarks(argc, argv);
}
