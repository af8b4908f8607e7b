/*
 * Shows one report at a time and lets the user put a subject's name on it, open, save, print or
 * erase it. The current text is held in m_report, and setReport is the one function that changes
 * it, together with the box. That text comes from SHOW_PROFILE after an analysis, from a file, or
 * from the name block set in front of what was there. Opening, saving and erasing all go through
 * chooseFile, which hands the chosen path to a callback; their failures end in showMessage.
 */
#include "reports/FR_profiler.h"

#include "platform/Events.h"
#include "reports/ReportFile.h"
#include "reports/ReportText.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>

namespace quorlen {

namespace {

constexpr double headerPoints = 10;
constexpr double reportPoints = 14;
// A twip is 1/1440 inch, so this is a little more than one inch.
constexpr double firstLineIndentTwips = 1500;

void windowBackground(QPainter& painter, const QRectF& area)
{
    picture::marble(painter, area);
    // Painted after the marble, which would otherwise cover it. Its place is fixed in twips and
    // does not follow the size of `area`.
    drawing("quorlen")(painter, TwipRect{180, 150, 870, 735}.pixels());
}

void namePanelBackground(QPainter& painter, const QRectF& area)
{
    picture::marble(painter, area);
    painter.setPen(QPen(QColor(6, 18, 58), 4));
    // QPainter centres a stroke on its path, so half of the 4-wide frame falls outside `area` and
    // only the inner half shows where painting is clipped to it.
    painter.drawRect(area);
}

} // namespace

FR_profiler::FR_profiler(const Services& services)
    : Form({"FR_profiler", {0, 0, 6855, 5145}}, Border::Dialog, windowBackground), m_services(services)
{
    setWindowTitle(m_services.texts(entry::reportsTitle));
    createCommands();
    createReportBox();
    // Must come after the report box: Qt stacks later siblings on top, and the panel (1680 to 6255
    // twips across, 1410 to 3945 down) lies wholly within the box's area.
    createNamePanel();
}

void FR_profiler::createCommands()
{
    // Each row makes a button and a menu item with the same caption. `endsGroup` puts a separator
    // after the item, which gives the groups open and save, print and erase, and then the exit
    // item added below.
    const struct {
        const char* buttonName;
        const char* itemName;
        int left;
        int caption;
        const char* picture;
        void (FR_profiler::*handler)();
        bool endsGroup;
    } commands[] = {
        {"Command4", "MNU_OPEN", 1260, entry::openReport, "open", &FR_profiler::Command4_Click, false},
        {"Command5", "MNU_SAVE", 2640, entry::saveReport, "save", &FR_profiler::Command5_Click, true},
        {"Command6", "MNU_PRINT", 4050, entry::printReport, "print", &FR_profiler::Command6_Click, false},
        {"Command7", "MNU_ERASE", 5460, entry::eraseFile, "erase", &FR_profiler::Command7_Click, true},
    };
    const TextTable& texts = m_services.texts;
    const Font font{Face::TimesNewRoman, 8.25};
    QMenu* M_F = menuBar()->addMenu(texts(entry::filesMenu));
    // The item clicks the button instead of calling the handler, so both ways in share one path,
    // and an item whose button is disabled does nothing.
    const auto addItem = [&](const char* name, int caption, Button* pressed) {
        M_F->addAction(texts(caption), pressed, &Button::click)->setObjectName(name);
    };
    for (const auto& command : commands) {
        auto* button =
            new Button(client(), {command.buttonName, {command.left, 210, 1125, 615}},
                       {font, colour::buttonFace, drawing(command.picture)}, texts(command.caption));
        button->setLayoutDirection(Qt::RightToLeft);
        connectHandler(button, &Button::clicked, this, command.handler);
        addItem(command.itemName, command.caption, button);
        if (command.endsGroup)
            M_F->addSeparator();
    }
    // Kept out of the table because its button and its menu item have different captions, and it
    // has no picture.
    auto* leave = new Button(client(), {"Command1", {1290, 4530, 5235, 360}}, {font, colour::red},
                             texts(entry::closeReports));
    connectHandler(leave, &Button::clicked, this, &FR_profiler::Command1_Click);
    addItem("MNU_EXIT", entry::quitReports, leave);
}

void FR_profiler::createReportBox()
{
    RTBox = new QPlainTextEdit(client());
    put(*RTBox, {"RTBox", {1230, 1050, 5355, 3285}});
    RTBox->setFont(Font{Face::TimesNewRoman, 8.5, false}.toQFont());
    // Typing here would change the box but not m_report, which is what gets saved and printed.
    RTBox->setReadOnly(true);
}

/// Laid out for reading from right to left: the prompt stands to the right of the name.
void FR_profiler::createNamePanel()
{
    const TextTable& texts = m_services.texts;
    Picture2 = new Image(client(), {"Picture2", {1680, 1410, 4575, 2535}}, namePanelBackground);
    Picture2->setLayoutDirection(Qt::RightToLeft);
    new Label(Picture2, {"Label2", {180, 180, 4125, 525}},
              {{Face::TimesNewRoman, 11.25}, colour::black, colour::yellow, true}, texts(entry::addName));
    auto* prompt = new Label(Picture2, {"Label1", {3060, 900, 1245, 675}},
                             {{Face::MsSansSerif, 9.75}, colour::titleBarText}, texts(entry::subjectsName));
    // Child widgets inherit the panel's right-to-left direction; the prompt's own text has to be
    // set back.
    prompt->setLayoutDirection(Qt::LeftToRight);

    Text1 = new QLineEdit(Picture2);
    put(*Text1, {"Text1", {210, 930, 2745, 435}});
    Text1->setFont(Font{Face::TimesNewRoman, 12}.toQFont());
    // The prompt is a separate label, so the field repeats its text for screen readers.
    Text1->setAccessibleName(prompt->text());
    Text1->setFocus();

    const Button::Look look{{Face::TimesNewRoman, 8.25}, rgb(224, 224, 224)};
    auto* confirm = new Button(Picture2, {"Command2", {180, 1830, 1005, 465}}, look, texts(entry::confirm));
    auto* cancel = new Button(Picture2, {"Command3", {3300, 1830, 1035, 465}}, look, texts(entry::cancel));
    connectHandler(confirm, &Button::clicked, this, &FR_profiler::Command2_Click);
    connectHandler(cancel, &Button::clicked, this, &FR_profiler::Command3_Click);
    connectHandler(Text1, &QLineEdit::returnPressed, confirm, &Button::click);
}

// Replaces the whole text. A caller that wants to keep the present one passes it in again, as
// Command2_Click does.
void FR_profiler::setReport(const QString& text)
{
    m_report = text;
    RTBox->setPlainText(text);
}

void FR_profiler::Command2_Click()
{
    hideNamePanel();
    // The block ends with a line end, so the old report begins on a line of its own. An empty name
    // is accepted, and even without a report the result is not empty, so it can be saved and
    // printed.
    setReport(nameBlock(Text1->text(), m_services.clock.now().date(), QLocale(), m_services.texts) +
              m_report);
}

void FR_profiler::Command4_Click()
{
    chooseFile(FileDialog::Action::Open, entry::openDialogTitle, [this](const QString& path) {
        // A file that cannot be read yields an empty text. This replaces the report shown before,
        // and is also the only sign of failure to test for.
        setReport(readReport(path, m_services.shared.CRLF));
        if (m_report.isEmpty())
            showMessage(m_services.texts(entry::reportNotFound));
    });
}

void FR_profiler::Command5_Click()
{
    if (m_report.isEmpty())
        return;
    // The main window can empty or refill the box while the dialog is open.
    chooseFile(FileDialog::Action::Save, entry::saveDialogTitle,
               [this, report = m_report](const QString& path) {
                   if (!saveReport(path, report))
                       showMessage("Report could not be saved !");
               });
}

void FR_profiler::Command6_Click()
{
    if (m_report.isEmpty()) {
        QApplication::beep();
        return;
    }
    // Size and position are set right before the text they are meant for: the blank lines and the
    // header come at 10 points, the report at 14 with its indent. Moving a line here changes which
    // part gets them.
    Printer& printer = m_services.printer;
    printer.Print("");
    printer.Print("");
    printer.FontSize = headerPoints;
    printer.Print(printHeader(m_services.clock.now(), QLocale()));
    printer.Print("");
    printer.FontSize = reportPoints;
    printer.CurrentX = firstLineIndentTwips;
    printer.Print(m_report);
    printer.EndDoc();
}

void FR_profiler::Command7_Click()
{
    // The open dialog serves here because the file to erase must already exist. Success empties
    // the window, whichever report it showed; failure leaves the report in place.
    chooseFile(FileDialog::Action::Open, entry::reportsTitle, [this](const QString& path) {
        if (eraseReport(path))
            setReport({});
        else
            showMessage("Report file could not be erased !");
    });
}

// The caller's work continues in `chosen`, possibly after other windows have changed the state.
// Anything that must stay as it was at the click has to be captured by value.
void FR_profiler::chooseFile(FileDialog::Action action, int titleEntry, FileDialog::Chosen chosen)
{
    const TextTable& texts = m_services.texts;
    m_services.CommonDialog1.show(*this, {action, texts(titleEntry), texts(entry::reportFilter), "PRF"},
                                  std::move(chosen));
}

void FR_profiler::showMessage(const QString& text)
{
    // This can be the same window as for the previous message. The connection below is therefore
    // unique, or each further message would add another activation on closing.
    const FR_MSGBOX& message = m_services.messages.show();
    message.LBL_MSG->setText(text);
    // The window manager would hand the keys to the main window, where Enter starts a new test.
    connect(&message, &Form::Unloaded, this, &QWidget::activateWindow, Qt::UniqueConnection);
}

void SHOW_PROFILE(AnalysisControl& control, const MenuMarks& marks, const TextTable& texts,
                  OnDemand<FR_profiler>& window)
{
    // Has to run before DataText is read for its result. The microphone mark is read at this
    // moment too, so the report names the mode that the menu shows now.
    control.BuildProfile();
    const QString profile = QString::fromStdString(control.DataText());
    window.show().setReport(profileReport(profile, marks.isChecked(MenuItem::MNU_Mono), texts));
}

} // namespace quorlen
