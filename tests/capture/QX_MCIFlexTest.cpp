/*
 * Exercises the capture control against a scripted library that records its calls and gives
 * prepared answers. The rig also writes the control's error texts and change notifications into
 * that record, so a test can compare one ordered history of everything that happened. The tests go
 * from properties, reached by name or number, through opening, metering and reading to saving a
 * window of bytes. Failures show either as a raised error number or as a text in DataString
 * announced by ErrorMCI.
 */
#include "capture/QX_MCIFlex.h"
#include "platform/LateBinding.h"
#include "support/Checks.h"
#include "support/ScriptedRecord.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace quorlen::test {

namespace {

struct Rig {
    explicit Rig(HostMode mode = HostMode::Run) : control(library, mode)
    {
        QObject::connect(&control, &QX_MCIFlex::ErrorMCI,
                         [this] { library.calls.append(control.DataString()); });
        QObject::connect(&control, &QX_MCIFlex::PropertyChanged,
                         [this](const QString& name) { library.calls.append("changed " + name); });
    }

    /// Opens the device on `size` captured bytes, each the low byte of its position.
    void setWindow(int from, int to, int size)
    {
        // The bytes are added once the device is open, and GetInfo then makes their number known
        // to the control, which clips the window by it. Clearing the calls last leaves the history
        // to the test, so properties such as the file name are best set before this.
        control.OpenDevice();
        for (int position = 0; position < size; ++position)
            library.captured.append(static_cast<char>(position));
        control.setFromByte(from);
        control.setToByte(to);
        control.GetInfo();
        library.calls.clear();
    }

    /// The library's calls, the event's texts and the notifications since the last look, in order.
    QString history() { return std::exchange(library.calls, {}).join(", "); }

    QColor light() { return control.grab().toImage().pixelColor(1, 1); }

    // Declared before the control, so that it exists when the control is built and is still there
    // while the control is destroyed.
    ScriptedRecord library;
    QX_MCIFlex control;
};

} // namespace

TEST(CaptureProperties, EachAssignmentIsStoredAndAnnouncedOrRefused)
{
    // The two numbers are the errors in design and run mode, with 0 for an accepted value. 40000
    // does not fit the 16 bits of StereoMode and overflows with 6, while Interval takes 70000.
    // MicOpen and LineinOpen also reach the library, after the notification.
    const struct {
        const char* name;
        QVariant value;
        int designError, runError;
        const char* afterwards = "";
    } cases[] = {
        {"Interval", 70000, 0, 0},    {"StereoMode", 1, 0, 0},
        {"FileName", "a.raw", 0, 0},  {"FromByte", 5, 382, 0},
        {"ToByte", 6, 382, 0},        {"DataString", "text", 382, 0},
        {"LeftVol", 1, 382, 393},     {"RightVol", 1, 382, 393},
        {"CurrentSize", 1, 382, 393}, {"MicOpen", true, 382, 0, ", mic on"},
        {"StereoMode", 40000, 6, 6},  {"LineinOpen", true, 382, 0, ", line on"},
    };
    for (const auto& row : cases) {
        for (const HostMode mode : {HostMode::Design, HostMode::Run}) {
            SCOPED_TRACE(row.name);
            Rig rig(mode);
            // A refused assignment must leave the old value in place and stay out of the history.
            const QVariant before = late::get(rig.control, row.name);
            const int error = mode == HostMode::Design ? row.designError : row.runError;

            EXPECT_EQ(errorOf([&] { late::set(rig.control, row.name, row.value); }), error);
            EXPECT_EQ(late::get(rig.control, row.name), error ? before : row.value);
            EXPECT_EQ(rig.history(), error ? QString() : QString("changed ") + row.name + row.afterwards);
        }
    }
}

TEST(CaptureProperties, MembersAnswerToTheirNumbers)
{
    Rig rig;
    // The text "1" is converted on assignment, and the stereo mode then shows in init as -1
    // instead of 0.
    late::set(rig.control, late::memberName(rig.control, 4), "1");
    for (const int number : {2, 12, 15, 16, 3})
        late::call(rig.control, late::memberName(rig.control, number));
    EXPECT_EQ(rig.history(), "changed StereoMode, init -1 11 8, start 900, info 1 0..0, close");

    EXPECT_EQ(late::memberName(rig.control, 18), "LineinOpen");
    // Number 18 is the last member. Unknown names give the same error 438 as a number past the
    // end, and so does reading a method as if it were a property.
    EXPECT_EQ(errorOf([&] { late::memberName(rig.control, 19); }), 438);
    EXPECT_EQ(errorOf([&] { late::call(rig.control, "hide"); }), 438);
    EXPECT_EQ(errorOf([&] { late::get(rig.control, "OpenDevice"); }), 438);
}

TEST(CaptureProperties, TheBagKeepsWhatDiffersFromTheDefaultsAndLoadsSilently)
{
    // The stored values all differ from the defaults, so writing must give back the full set of
    // keys.
    const PropertyBag stored{{"Interval", 60000}, {"StereoMode", 1}, {"FromByte", 2},     {"ToByte", 3},
                             {"LeftVol", 4},      {"RightVol", 5},   {"CurrentSize", 6},  {"DataString", "d"},
                             {"FileName", "f"},   {"MicOpen", true}, {"LineinOpen", true}};
    Rig rig(HostMode::Design);
    rig.control.UserControl_ReadProperties(stored);
    EXPECT_EQ(rig.history(), "");

    PropertyBag saved;
    rig.control.UserControl_WriteProperties(saved);
    EXPECT_EQ(saved.keys(), stored.keys());
    for (const QString& key : stored.keys()) {
        EXPECT_EQ(late::get(rig.control, key.toLatin1()), stored.read<QVariant>(key, {}));
        EXPECT_EQ(saved.read<QVariant>(key, {}), stored.read<QVariant>(key, {}));
    }

    rig.control.UserControl_InitProperties();
    // The bag still holds the earlier values, so writing must also remove the keys that are back
    // at their defaults. Interval is the one that remains after UserControl_InitProperties.
    rig.control.UserControl_WriteProperties(saved);
    EXPECT_EQ(saved.keys(), QStringList{"Interval"});
}

TEST(CaptureDevice, OpeningRetriesFallsBackAndReports)
{
    const QString failedPass = "init 0 11 8, close, init 0 11 8, ** ERROR: Device wasn't open.";
    const QString allSizes = "init 0 11 8, start 900, start 700, start 500, start 100";
    // One pass tries init, closes and tries again; two failed passes leave the device shut. Buffer
    // sizes go down from 900 to 100, and the answers 0, 1 and 255 all count as refusals. When even
    // 100 is refused the device remains open, but with a green light and an error.
    const struct {
        std::deque<int> initAnswers, startAnswers;
        QString history;
        ColourValue light;
        bool isOpen;
    } cases[] = {
        {{0}, {}, "init 0 11 8, close, init 0 11 8, start 900", colour::red, true},
        {{0, 0}, {}, failedPass + ", init 0 11 8, start 900", colour::red, true},
        {{0, 0, 0, 0}, {}, failedPass + ", " + failedPass, colour::buttonFace, false},
        {{}, {0, 1, 255}, allSizes, colour::red, true},
        {{}, {0, 0, 0, 0}, allSizes + ", ** ERROR : Not enough memory to open Buffer", colour::green, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.history.toStdString());
        Rig rig;
        rig.library.initAnswers = row.initAnswers;
        rig.library.startAnswers = row.startAnswers;
        rig.control.OpenDevice();
        EXPECT_EQ(rig.history(), row.history);
        EXPECT_EQ(rig.light(), toQColor(row.light));

        // Opening an open device adds nothing to the history, which afterwards holds just the
        // close. In the row that stayed shut, closing makes no call either.
        if (row.isOpen)
            rig.control.OpenDevice();
        rig.control.CloseDevice();
        EXPECT_EQ(rig.history(), row.isOpen ? "close" : "");
        EXPECT_EQ(rig.light(), toQColor(colour::buttonFace));
    }
}

TEST(CaptureDevice, TheMeteringTimerRunsUntilACloseThatTheLibraryAccepts)
{
    Rig rig;
    // Old calls are thrown away first, so an answer of true means that metering happened during
    // the wait. The long patience is an upper limit, as the wait ends with the first metering
    // call.
    const auto meters = [&](int patience) {
        rig.history();
        return QTest::qWaitFor([&] { return rig.history().contains("info 1"); }, patience);
    };
    EXPECT_FALSE(meters(50));
    rig.control.UserControl_ReadProperties({{"Interval", 1}});
    EXPECT_TRUE(meters(5000));

    rig.control.OpenDevice();
    // The library refuses this close, so the light stays red and the timer keeps running. After an
    // accepted close even a new interval does not start it; opening the device does.
    rig.library.closeAnswers = {0};
    rig.control.CloseDevice();
    EXPECT_EQ(rig.control.DataString(), "** ERROR: Device was not close!");
    EXPECT_EQ(rig.light(), QColor(Qt::red));
    EXPECT_TRUE(meters(5000));

    rig.control.OpenDevice();
    rig.control.CloseDevice();
    rig.control.setInterval(2);
    EXPECT_FALSE(meters(50));
    rig.control.OpenDevice();
    EXPECT_TRUE(meters(5000));
}

TEST(CaptureDevice, PendingMessagesRunAtTheStatedPointsAndSeeTheOpenFlag)
{
    Rig rig;
    // The window and size are set beforehand, so a read finds ten bytes as soon as the open flag
    // is set. Empty reads therefore mean that the flag was still down.
    rig.control.UserControl_ReadProperties({{"ToByte", 9}, {"CurrentSize", 10}});
    const auto read = [&] {
        rig.control.GetDataString();
        rig.library.calls.append(QString("read %1").arg(rig.control.DataString().size()));
    };
    rig.library.onCall = [&](const QString& call) {
        if (call.startsWith("init") || call.startsWith("start"))
            post(read);
    };
    // The two refusals fail the first pass. The reads after the refused calls and after the
    // accepted init still find the device closed, and the one that follows start finds it open.
    rig.library.initAnswers = {0, 0};

    rig.control.OpenDevice();
    rig.control.CloseDevice();

    EXPECT_EQ(rig.history(),
              "init 0 11 8, close, read 0, init 0 11 8, ** ERROR: Device wasn't open., read 0, "
              "init 0 11 8, read 0, start 900, data 0..9 into 10, read 10, close");
}

TEST(CaptureDevice, TheWindowIsClippedToWhatWasCaptured)
{
    // Both ends belong to the window, so 100 to 199 with 150 captured gives 150 - 100 + 1 = 51.
    // With both ends at 0 the buffer takes the full size. A start one past the size gives length
    // 0, but two past it, 8 - 10 + 1 = -1, raises error 5. A start behind the end reads nothing.
    const struct {
        int from, to, size;
        const char* call;
        int length, error;
    } cases[] = {
        {100, 199, 150, "data 100..150 into 51", 51, 0},
        {0, 0, 5000, "data 0..0 into 5000", 5000, 0},
        {9, 12, 8, "data 9..8 into 0", 0, 0},
        {20, 10, 50, "", 0, 0},
        {0, 0, 0, "", 0, 0},
        {10, 12, 8, "", 0, 5},
    };
    for (const auto& row : cases) {
        Rig rig;
        // The old text must be gone in all the rows, including the one that ends in an error.
        rig.control.setDataString("stale");
        rig.setWindow(row.from, row.to, row.size);
        EXPECT_EQ(errorOf([&] { rig.control.GetDataString(); }), row.error);
        EXPECT_EQ(rig.history(), row.call);
        EXPECT_EQ(rig.control.DataString().size(), row.length) << row.call;
    }
}

TEST(CaptureDevice, EveryByteValueSurvivesAsOneCharacter)
{
    Rig rig;
    // From 0 to 256 inclusive is 257 characters for 256 captured bytes, so one blank remains at
    // the end.
    rig.setWindow(0, 256, 256);
    rig.control.GetDataString();
    EXPECT_EQ(rig.control.DataString().toLatin1(), rig.library.captured + ' ');
}

TEST(CaptureDevice, MeteringNeedsAWindowAndKeepsTheLevelsOnOverflow)
{
    Rig rig;
    const auto levels = [&] { return std::pair<int, int>(rig.control.LeftVol(), rig.control.RightVol()); };
    rig.setWindow(2, 8, 10);
    rig.control.GetInfo();
    EXPECT_EQ(rig.history(), "info 1 0..0, info 3 2..8, info 2 2..8");
    EXPECT_EQ(levels(), std::pair(11, 22));

    rig.library.captured.resize(20);
    rig.library.rightLevel = 33;
    // 32768 is one more than 16 bits can hold. The right level is fine, yet neither is stored, so
    // the pair stays consistent, while the new size has already been taken over.
    rig.library.leftLevel = 32768;
    EXPECT_EQ(errorOf([&] { rig.control.GetInfo(); }), 6);
    EXPECT_EQ(rig.control.CurrentSize(), 20);
    EXPECT_EQ(levels(), std::pair(11, 22));

    // With both ends at 8 there is no window, so the levels go to zero without the left one being
    // asked for.
    rig.control.setFromByte(8);
    rig.control.GetInfo();
    EXPECT_EQ(levels(), std::pair(0, 0));
}

TEST(CaptureSave, TheFileHoldsExactlyTheWindow)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("window.raw");
    // The older file is longer than the window, so leftovers would show if it were not cut to the
    // new length.
    writeFile(path, QByteArray(500, 'x'));
    Rig rig;
    rig.control.setFileName(path);
    // The start lies behind the end and is therefore put back to 0. Unlike GetDataString, saving
    // leaves out the end position, so 0 to 100 gives 100 bytes.
    rig.setWindow(500, 100, 1000);

    rig.control.SaveToFile();

    EXPECT_EQ(rig.history(), "data 0..100 into 100, * File was saved OK!");
    EXPECT_EQ(rig.control.FromByte(), 0);
    EXPECT_EQ(readFile(path), rig.library.captured.left(100));
}

TEST(CaptureSave, FailuresAreReportedWithTheirNumbers)
{
    const QTemporaryDir folder;
    const QString older = folder.filePath("older.raw");
    writeFile(older, "older");
    const QString readAndFailed = "data 0..50 into 50, ** ERROR: while writing to file -(%1)";
    // The window ends at 200 but is clipped to the 50 captured bytes. A start at 100 then lies
    // beyond it and fails with 5 before the library is asked for data. The other rows read first
    // and fail on the file: a folder as target gives 75, a missing folder 76 and a full device 61.
    const struct {
        QString path;
        int from;
        QString history;
    } cases[] = {
        {"", 0, "** ERROR: No filename was specified!"},
        {older, 100, "** ERROR: while writing to file -(5)"},
        {folder.path(), 0, readAndFailed.arg(75)},
        {folder.filePath("missing/window.raw"), 0, readAndFailed.arg(76)},
        {"/dev/full", 0, readAndFailed.arg(61)},
    };
    for (const auto& row : cases) {
        Rig rig;
        rig.control.setFileName(row.path);
        rig.setWindow(row.from, 200, 50);
        rig.control.SaveToFile();
        EXPECT_EQ(rig.history(), row.history);
    }
    // The negative length was found before the file was opened for writing, so its old content
    // survives.
    EXPECT_EQ(readFile(older), "older");
}

} // namespace quorlen::test
