/*
 * Walks the data folder through its cases in one test: the default place, a relative setting that
 * is ignored, a long path that has to be made, and two places that cannot be used. Each step sets
 * XDG_DATA_HOME anew.
 */
#include "lookup/WindowsFolder.h"
#include "support/Checks.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace quorlen::test {

TEST(WindowsFolder, ItIsFoundWholeMadePrivateOrSaidToBeUnusable)
{
    // The environment belongs to the whole process, so the variable is removed however the test
    // ends.
    const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
    EXPECT_EQ(findWindowsFolder(), QDir::homePath() + "/.local/share/quorlen");
    qputenv("XDG_DATA_HOME", "relative");
    EXPECT_EQ(findWindowsFolder(), QDir::homePath() + "/.local/share/quorlen");

    const QTemporaryDir root;
    const QString data = root.filePath("a rather long name with blanks/and more");
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    EXPECT_EQ(findWindowsFolder(), data + "/quorlen");
    // Finding must create nothing; only making does.
    EXPECT_TRUE(QDir(root.path()).isEmpty());
    EXPECT_EQ(makeWindowsFolder(), data + "/quorlen");
    EXPECT_EQ(std::filesystem::status(data.toStdString() + "/quorlen").permissions(),
              std::filesystem::perms::owner_all);

    // Stands before both failures, as each must log one sentence.
    CapturedLog log;
    writeFile(root.filePath("quorlen"), "a file is in the way");
    qputenv("XDG_DATA_HOME", root.path().toLocal8Bit());
    EXPECT_EQ(findWindowsFolder(), std::nullopt);
    // Directories cannot be made under /proc, even by root.
    qputenv("XDG_DATA_HOME", "/proc/self/nowhere");
    EXPECT_EQ(makeWindowsFolder(), std::nullopt);
    EXPECT_EQ(log.sentences.filter("/quorlen cannot be used").size(), 2);
}

} // namespace quorlen::test
