/*
 * Runs the component removal twice, first with nothing to remove, then with one obstacle and one
 * real file, and compares the log.
 */
#include "uninstaller/Dll_dec.h"
#include "support/Checks.h"

#include <QDir>

#include <gtest/gtest.h>

namespace quorlen::test {

TEST(Uninstaller, ItCreatesNothingAndOwnsUpToAFileThatStays)
{
    const QString system = QDir::homePath() + "/.local/share/quorlen/system";
    const QString first = "The file " + system + "/MORV2Q.ocx";
    const QString second = "The file " + system + "/Vexplot.ocx";

    auto outcome = Dll_dec::eraseComponents();
    EXPECT_EQ(outcome.log, (QStringList{first + " Was not found.", second + " Was not found."}));
    EXPECT_TRUE(outcome.complete);
    EXPECT_FALSE(QDir::home().exists(".local"));

    // A folder under the component's name stands for a file that cannot be erased; the outcome is
    // then incomplete, but the second component still goes.
    ASSERT_TRUE(QDir().mkpath(system + "/MORV2Q.ocx"));
    writeFile(system + "/Vexplot.ocx", "component");
    outcome = Dll_dec::eraseComponents();
    EXPECT_EQ(outcome.log, (QStringList{first + " Could not be erased!", second + " Was erased!"}));
    EXPECT_FALSE(outcome.complete);
}

} // namespace quorlen::test
