#include "gif/FuzzGif.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Every corpus file of the GIF fuzzer goes through the same body as under the fuzzer.
TEST(GifCorpus, EverySeedRunsThroughSplitterAndDecoder)
{
    const QDir corpus(QStringLiteral(TELLOMIR_FUZZ_DIR "/gif/corpus"));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // An exact-size copy, so that the sanitizers catch a read past its end.
        const QByteArray bytes = file.readAll();
        std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
        EXPECT_EQ(FuzzGif(exact.data(), exact.size()), 0) << name.toStdString();
    }
}
