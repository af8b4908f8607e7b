/*
 * Checks the reports window from the question for the subject's name to saving, opening, erasing
 * and printing a report. The fixture speaks eighteen segments and ends the test, which opens the
 * window, so each test begins with it on the screen. File actions take two steps: a menu item
 * opens the dialog, and the test then answers it with a path. Results are read from the text box,
 * the file, the recorded printer marks or the message window.
 */
#include "support/Checks.h"
#include "support/ProgramRig.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quorlen::test {

namespace {

const QString reports = "FR_profiler";
const QString shortReport = "Not enough samples to analyze the profile.\n";

class ReportsWindow : public testing::Test, public ProgramRig {
protected:
    ReportsWindow()
    {
        start();
        press("Command1");
        speak(18);
        press("Command1");
    }

    static QString box() { return control<QPlainTextEdit>("RTBox", reports).toPlainText(); }
    static bool asksForName() { return control("Picture2", reports).isVisible(); }
    static QLineEdit& nameBox() { return control<QLineEdit>("Text1", reports); }
    // The text is empty when no message window is open, so comparing with an empty string also
    // checks that nothing was reported.
    static QString message()
    {
        return window("FR_MSGBOX") ? control<QLabel>("LBL_MSG", "FR_MSGBOX").text() : "";
    }

    void runOn(const char* item, const QString& file)
    {
        choose(item, reports);
        fileDialog.choose(file);
    }

    CapturedLog log;
    const QString path = QDir::homePath() + "/report.PRF";
};

} // namespace

TEST_F(ReportsWindow, OnlyAFreshWindowAsksForTheName)
{
    ASSERT_TRUE(asksForName());
    // The name contains markup on purpose: the box must show it letter for letter.
    QTest::keyClicks(&nameBox(), "<b>Jo");
    QTest::keyClick(&nameBox(), Qt::Key_Return);
    // The date is written day first; the print test shows the same clock as 3 Feb 2031.
    EXPECT_EQ(box(), "Date:03/02/31\nSubject's name:<b>Jo\n" + QString(37, '-') + "\n" + shortReport);
    EXPECT_FALSE(asksForName());

    // Until now the analysis had no usable profile, hence the short report. With one set, the same
    // window shows the full text, whose last line follows the source chosen in the menu.
    analysis.profile = "221000110120805000310073000";
    choose("MNU_Mono");
    press("Command3");
    EXPECT_TRUE(box().startsWith("Quorlen system") && box().endsWith("(Mic. Mode)\n"));
    EXPECT_FALSE(asksForName());

    // Closing discards the window, so the next one is fresh: it asks again and has forgotten the
    // name. Its own Command3 then accepts the empty name.
    choose("MNU_EXIT", reports);
    EXPECT_FALSE(window(reports));
    press("Command3");
    EXPECT_TRUE(asksForName());
    EXPECT_EQ(nameBox().text(), "");
    press("Command3", reports);
    EXPECT_FALSE(asksForName());
    EXPECT_TRUE(box().startsWith("Quorlen system"));
}

TEST_F(ReportsWindow, OpenedForStoredReportsItIsEmptyWithNothingToSaveOrPrint)
{
    press("Command4");
    EXPECT_EQ(box(), "");
    EXPECT_FALSE(asksForName());
    press("Command5", reports);
    press("Command6", reports);
    // The two lists are joined, so the comparison holds only if neither a dialog nor the printer
    // was asked for.
    EXPECT_EQ(fileDialog.requests + printer.marks, QStringList());
}

TEST_F(ReportsWindow, AReportIsSavedOpenedAndErased)
{
    // The dialog stays open while the box is emptied, so the file proves that the text was taken
    // when the menu item was chosen.
    choose("MNU_SAVE", reports);
    press("Command4"); // the main window empties the box behind the open dialog
    fileDialog.choose(path);
    // Line ends become CR LF and one more is added at the end. Opening the file turns them back
    // into plain newlines but keeps the extra one.
    EXPECT_EQ(readFile(path), "Not enough samples to analyze the profile.\r\n\r\n");

    runOn("MNU_OPEN", path);
    EXPECT_EQ(box(), shortReport + "\n");
    runOn("MNU_ERASE", path);
    EXPECT_EQ(box(), "");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(message(), "");

    const QString filter = ";Profile Reports (*.prf)|*.prf;PRF";
    // Saving asks the dialog with 2 in front, opening and erasing with 1.
    EXPECT_EQ(fileDialog.requests, (QStringList{"2;Choose the file name to save the report" + filter,
                                                "1;Choose the report file to open " + filter,
                                                "1;Profile Reports System" + filter}));
}

TEST_F(ReportsWindow, FailuresGoToTheOneMessageWindow)
{
    // The folder does not exist, so saving, erasing and opening fail alike. A failed erase leaves
    // the box as it was, while a failed open empties it.
    const QString nowhere = QDir::homePath() + "/missing/report.PRF";
    runOn("MNU_SAVE", nowhere);
    EXPECT_EQ(message(), "Report could not be saved !");
    const QWidget* first = window("FR_MSGBOX");
    runOn("MNU_ERASE", nowhere);
    EXPECT_EQ(message(), "Report file could not be erased !");
    EXPECT_EQ(box(), shortReport);
    runOn("MNU_OPEN", nowhere);
    EXPECT_EQ(message(), "Report file was not found !");
    EXPECT_EQ(box(), "");

    // The pointers are equal, so later messages reused the window that the first one opened.
    EXPECT_EQ(window("FR_MSGBOX"), first);
    press("Command1", "FR_MSGBOX");
    EXPECT_EQ(message(), "");
}

TEST_F(ReportsWindow, PrintPutsAHeaderOverTheIndentedReport)
{
    choose("MNU_PRINT", reports);
    // Lines advance by 200: four header lines, three of them blank, take 0 to 600, and the report
    // follows at 800, indented by 1500 in larger type.
    const QStringList expected{
        "text #000000 8.25pt 0,0 ",
        "text #000000 8.25pt 0,200 ",
        "text #000000 10pt 0,400   Printed on:3 Feb 2031 14:05:06",
        "text #000000 10pt 0,600 ",
        "text #000000 14pt 1500,800 Not enough samples to analyze the profile.\r\n",
        "end",
    };
    EXPECT_EQ(printer.marks, expected);
}

} // namespace quorlen::test
