// Every stream the decoder fuzzer starts from (tests/fuzz/seeds) or once broke the decoder with
// (tests/fuzz/regressions), decoded in the normal build. A file named name_WxH.jpg must decode to a
// W × H picture; any other file must be refused with JpegError. A crash, a hang or any other
// exception fails the test, so a fixed finding cannot come back unnoticed.

#include "ui/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSize>
#include <QStringList>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

struct CorpusFile {
    QString path;
    std::optional<QSize> expectedSize; // empty: the stream must be refused
};

void PrintTo(const CorpusFile& file, std::ostream* out) {
    *out << file.path.toStdString();
}

std::vector<CorpusFile> CorpusFiles() {
    static const QRegularExpression sizeInName(QStringLiteral("_(\\d+)x(\\d+)\\.jpg$"));
    std::vector<CorpusFile> files;
    for (const QString& folder : QStringLiteral(JPEG_CORPUS_FOLDERS).split(QLatin1Char(':'))) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            CorpusFile file{dir.filePath(name), std::nullopt};
            if (const auto match = sizeInName.match(name); match.hasMatch())
                file.expectedSize = QSize(match.captured(1).toInt(), match.captured(2).toInt());
            files.push_back(file);
        }
    }
    return files;
}

// Test names may hold letters, digits and underscores only.
std::string TestName(const testing::TestParamInfo<CorpusFile>& info) {
    const QFileInfo file(info.param.path);
    std::string name = (file.dir().dirName() + QLatin1Char('_') + file.completeBaseName()).toStdString();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class Corpus : public testing::TestWithParam<CorpusFile> {};

TEST_P(Corpus, DecodesToItsSizeOrThrowsJpegError) {
    QFile file(GetParam().path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << file.fileName().toStdString();
    const QByteArray stream = file.readAll();
    const std::optional<QSize> expected = GetParam().expectedSize;
    try {
        const QImage picture = DecodeJpeg(stream);
        ASSERT_TRUE(expected) << "a broken stream was decoded to " << picture.width() << " × "
                              << picture.height();
        EXPECT_EQ(picture.size(), *expected);
        EXPECT_EQ(picture.format(), QImage::Format_RGB888);
    } catch (const JpegError& e) {
        EXPECT_FALSE(expected) << "a valid stream was refused: " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(, Corpus, testing::ValuesIn(CorpusFiles()), TestName);

} // namespace
