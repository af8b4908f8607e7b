/*
 * Checks that reports are written as UTF-8 and read back as lines, and that doubtful files are
 * refused with an empty text. The fixture gives each test a fresh folder and collects the log, so
 * a test can check what is left on disk and what was said about it.
 */
#include "reports/ReportFile.h"
#include "support/Checks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

namespace quorlen::test {

namespace {

class ReportFile : public testing::Test {
protected:
    QString readBack(const QByteArray& content) const
    {
        writeFile(path, content);
        return readReport(path, "\r\n");
    }

    CapturedLog log;
    QTemporaryDir folder;
    QString path = folder.filePath("report.PRF");
};

} // namespace

TEST_F(ReportFile, AnyNameSurvivesTheRoundTripWhichAddsOneEmptyLine)
{
    const QString report = "Subject's name: Doe, \"Jo\" שרה 山田\u00A0\r\n\r\nlast\r\n";
    ASSERT_TRUE(saveReport(path, report));
    EXPECT_EQ(readFile(path), report.toUtf8() + "\r\n");
    EXPECT_EQ(readReport(path, "\r\n"), report + "\r\n");
}

TEST_F(ReportFile, ForeignFilesAreReadAsLinesOrNotAtAll)
{
    // Bytes that are not valid UTF-8 are read as Windows-1252, where 0x93 and 0x94 are curly
    // quotes and 0x80 is the euro sign. Line ends become the wanted ones and a missing last one is
    // added, while a zero byte or control characters make the whole file unreadable.
    const std::pair<QByteArray, QString> cases[] = {
        {"a\nb\rc", "a\r\nb\r\nc\r\n"},
        {"\x93Ren\xE9\x94 \x80", "“René” €\r\n"},
        {"Ren\xE9", "René\r\n"},
        {"\xEF\xBB\xBFmarked\r\n", "marked\r\n"},
        {"", ""},
        {QByteArray("text\0", 5), ""},
        {"\x01\x02\x03 text", ""},
    };
    for (const auto& [content, text] : cases)
        EXPECT_EQ(readBack(content), text);

    // The fixed seed gives the same contents on every run, with lengths from 0 to 299.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        QByteArray content(round, '\0');
        std::ranges::generate(content, [&] { return static_cast<char>(random()); });
        const QString text = readBack(content);
        EXPECT_TRUE(text.isEmpty() || text.endsWith("\r\n"));
    }
}

TEST_F(ReportFile, WhatIsNoRegularFileOfModestSizeIsNeitherReadNorReplaced)
{
    // One mebibyte is already too much. The 800 MiB below are made by resizing, without writing
    // them out.
    EXPECT_EQ(readBack(QByteArray(1 << 20, 'x')), "");
    ASSERT_TRUE(QFile::resize(path, 800 << 20));
    EXPECT_EQ(readReport(path, "\r\n"), "");

    const QString pipe = folder.filePath("pipe");
    // Opening a pipe that has no writer would block, so it must be recognised before it is opened
    // for reading.
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);
    for (const QString& odd : {pipe, folder.path(), folder.filePath("missing/report")}) {
        EXPECT_EQ(readReport(odd, "\r\n"), "");
        EXPECT_FALSE(saveReport(odd, "text"));
    }
}

TEST_F(ReportFile, ASaveThatRunsOutOfSpaceLeavesTheOlderFileWhole)
{
    writeFile(path, "older");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // By default the signal for exceeding the file size limit ends the process. Ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = saveReport(path, QString(1000, 'x'));
    // Restored before the checks, as the limit holds for whatever this process writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(path), "older");
    // Hidden files are listed too, so a temporary file left over from the save would show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.PRF"});
    EXPECT_EQ(log.sentences.filter(path).size(), 1);
}

} // namespace quorlen::test
