// Every corpus file of the markup fuzzer, replayed through the fuzzer's own body.
#include "markup/FuzzMarkup.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Each file in the markup fuzzer's corpus is passed to FuzzMarkup with its exact size, and any
// nonzero return fails for that seed. An empty or missing corpus folder fails the test before
// anything is replayed.
TEST(MarkupCorpus, EverySeedLaysOutAndPaints)
{
    const QDir corpus(QStringLiteral(TELLOMIR_SOURCE_DIR "/fuzz/markup/corpus"));
    const QStringList seeds = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(seeds.isEmpty()) << corpus.path().toStdString();
    for (const QString& name : seeds) {
        QFile input(corpus.filePath(name));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = input.readAll();
        EXPECT_EQ(FuzzMarkup(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())), 0)
            << name.toStdString();
    }
}
