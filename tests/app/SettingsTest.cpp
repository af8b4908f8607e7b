/*
 * Checks how remembered settings reach the menus, the analysis, the device and the tick interval,
 * and how menu choices find their way back into the store. The checked menu items are compared as
 * one string of names and the stored codes as four digits. The calls are taken from the scripted
 * analysis and library after each step, so every row sees just its own. The last test damages the
 * store and then blocks it.
 */
#include "support/Checks.h"
#include "support/ProgramRig.h"

#include <gtest/gtest.h>

namespace quorlen::test {

namespace {

class Settings : public testing::Test, public ProgramRig {
protected:
    static QString checked()
    {
        QStringList names;
        for (const QAction* item : mainWindow().findChildren<QAction*>()) {
            // The first four characters of the object name are the menu prefix, so MNU_Mono is
            // listed as Mono.
            if (item->isChecked())
                names.append(item->objectName().mid(4));
        }
        return names.join(' ');
    }

    // The codes are loaded anew, so this shows what was really written and not what the program
    // holds. Code 3 for the background, 4 for sensitivity, 2 for speed and 2 for the source read
    // as 3422.
    static QString stored()
    {
        const auto codes = RememberedSettings::load();
        return QString("%1%2%3%4")
            .arg(codes.backgroundLevel)
            .arg(codes.sensitivity)
            .arg(codes.workingSpeed)
            .arg(codes.source);
    }

    const QString store = QDir::homePath() + "/.config/quorlen/settings.conf";
};

} // namespace

TEST_F(Settings, CodesAreRestoredAndSavedBack)
{
    // Sensitivity is sent one below its code, so 4 becomes Sensitivity=3. Not all codes survive
    // the round trip: 2, 3, 2, 2 is saved back as 3322, because background 2 ends up as HIGHBG.
    // The last row, 4, 5, -1, 0, falls back to the defaults and is saved as 3222.
    const struct {
        RememberedSettings codes;
        const char *marks, *calls;
        int interval;
        const char* saved;
    } cases[] = {
        {{1, 1, 1, 1},
         "Phone Mono ZBG HIGHBG LOWRES SPLOW",
         "BackgroundLevel=1 Sensitivity=0 BackgroundLevel=3",
         800,
         "1111"},
        {{3, 4, 3, 2},
         "Phone HIGHBG AUTORES SPFAST",
         "BackgroundLevel=4 Sensitivity=3 BackgroundLevel=3",
         300,
         "3432"},
        {{2, 3, 2, 2},
         "Phone HIGHBG HIGHRES SPMID",
         "BackgroundLevel=2 Sensitivity=2 BackgroundLevel=3",
         500,
         "3322"},
        {{4, 5, -1, 0},
         "Phone HIGHBG REGRES SPMID",
         "BackgroundLevel=2 Sensitivity=1 BackgroundLevel=3",
         500,
         "3222"},
    };
    for (const auto& row : cases) {
        // The codes must be in the store before start(), which reads them.
        row.codes.save();
        start();
        EXPECT_EQ(checked(), row.marks);
        EXPECT_EQ(taken(analysis.calls), row.calls);
        EXPECT_EQ(tickInterval, row.interval);
        EXPECT_EQ(taken(library.calls), "init -1 11 8 start 900");
        EXPECT_EQ(visible("Image4"), QStringList{"Image4(0)"});
        program->tools().saveSettings();
        EXPECT_EQ(stored(), row.saved);
    }
}

TEST_F(Settings, EachMenuItemMarksSendsAndSaves)
{
    // The rows build on one another, each starting from the marks the one before left. An item
    // chosen twice stays marked and sends its calls again. The store reads 0000 until the
    // sensitivity row writes the codes for the first time. MNU_SUPERLOW and MNU_LOWBG both send
    // level 2, but just the latter changes the stored background, from 3 to 2.
    const struct {
        const char *item, *marks, *calls, *saved;
    } cases[] = {
        {"MNU_Mono", "Mono HIGHBG REGRES SPMID", "BackgroundLevel=14 mic on line off", "0000"},
        {"MNU_Mono", "Mono HIGHBG REGRES SPMID", "BackgroundLevel=14 mic on line off", "0000"},
        {"MNU_LOWRES", "Mono HIGHBG LOWRES SPMID", "Sensitivity=0", "3122"}, // the source is not saved
        {"MNU_Phone", "Phone HIGHBG LOWRES SPMID", "BackgroundLevel=3 mic off line on", "3122"},
        {"MNU_AUTORES", "Phone HIGHBG AUTORES SPMID", "Sensitivity=3", "3422"},
        {"MNU_AUTORES", "Phone HIGHBG AUTORES SPMID", "Sensitivity=3", "3422"},
        {"MNU_SUPERLOW", "Phone ZBG SUPERLOW AUTORES SPMID", "BackgroundLevel=2", "3422"},
        {"MNU_LOWBG", "Phone LOWBG AUTORES SPMID", "BackgroundLevel=2", "2422"},
        {"MNU_SPFAST", "Phone LOWBG AUTORES SPFAST", "", "2432"},
    };
    start();
    analysis.calls.clear();
    library.calls.clear();
    control<QAction>("MNU_SUPERLOW").setVisible(true);
    for (const auto& row : cases) {
        choose(row.item);
        EXPECT_EQ(checked(), row.marks);
        // Either list may be empty, which would leave a lone space at one end; the speed row makes
        // no calls at all.
        EXPECT_EQ((taken(analysis.calls) + " " + taken(library.calls)).trimmed(), row.calls);
        EXPECT_EQ(stored(), row.saved) << row.item;
        EXPECT_EQ(visible("Image4"), QStringList{checked().startsWith("Mono") ? "Image4(1)" : "Image4(0)"});
    }
    EXPECT_EQ(program->tools().Timer1.interval(), 300);
}

TEST_F(Settings, ADamagedStoreGivesTheDefaultsAndAnUnwritableOneStopsNothing)
{
    CapturedLog log;
    QDir().mkpath(QFileInfo(store).path());
    // Sensitivity=4 would mark AUTORES. REGRES below shows that nothing is taken from a damaged
    // file, and the next menu choice replaces it with a good one.
    writeFile(store, "[General\nSensitivity=4\n\x01\xFF\xFE garbage\n");
    start();
    EXPECT_EQ(checked(), "Phone HIGHBG REGRES SPMID");
    choose("MNU_LOWRES");
    EXPECT_EQ(stored(), "3122");

    // A folder under the same name keeps the settings from being written as a file. The menu mark
    // must change regardless.
    ASSERT_TRUE(QFile::remove(store) && QDir().mkdir(store));
    choose("MNU_HIGHRES");
    EXPECT_EQ(checked(), "Phone HIGHBG HIGHRES SPMID");
    EXPECT_EQ(log.sentences,
              (QStringList{"The settings in " + store + " cannot be read, so the defaults apply.",
                           "The settings could not be saved in " + store + "."}));

    // Or Qt would keep the unsaved codes for the next test in this process.
    QDir().rmdir(store);
    RememberedSettings().save();
}

} // namespace quorlen::test
