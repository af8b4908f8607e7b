/*
 * Shows an instruction with two buttons, one to go on and one to leave. Continuing erases the
 * component files, shows the log in place of the instruction, reports the result in a message box
 * and ends the program; cancelling ends it at once.
 */
#include "uninstaller/Form1.h"

#include "platform/Desktop.h"
#include "platform/Events.h"
#include "uninstaller/Dll_dec.h"

#include <QPlainTextEdit>

namespace quorlen {

Form1::Form1() : Form({"Form1", {3120, 3015, 4920, 2715}}, Border::Fixed)
{
    setWindowTitle("Quorlen manual uninstaller!");
    new Label(client(), {"RTB11", {150, 180, 4545, 1275}},
              {.font = {Face::TimesNewRoman, 9.75}, .bordered = true},
              R"(This is the "Quorlen" manual un-installer. Use it ONLY after uninstalling the "Quorlen" )"
              R"(from the "ADD/REMOVE SOFTWARE" application in the "CONTROL PANEL".)");
    // Created after the label and placed over nearly the same area, so it covers the instruction
    // once shown.
    RTB = new QPlainTextEdit(client());
    put(*RTB, {"RTB", {150, 150, 4575, 1305}});
    RTB->setFont(Font{Face::TimesNewRoman, 8.25}.toQFont());
    RTB->setReadOnly(true);
    RTB->hide();

    const Button::Look look{.face = rgb(255, 128, 128)};
    auto* cancel = new Button(client(), {"Command2", {390, 1650, 1875, 915}}, look, "Cancel && Quit");
    auto* proceed = new Button(client(), {"Command1", {2640, 1650, 1875, 915}}, look, "Continue");
    connectHandler(cancel, &Button::clicked, this, &Form1::Command2_Click);
    connectHandler(proceed, &Button::clicked, this, &Form1::Command1_Click);
}

void Form1::Command1_Click()
{
    RTB->show();
    // A file that was already missing still counts as complete. Without a Windows folder the log
    // is empty and the failure branch is taken.
    const auto outcome = Dll_dec::eraseComponents();
    RTB->setPlainText(outcome.log.join("\r\n"));
    showMessageBox(outcome.complete ? "The Uninstall proccess was done!"
                                    : "The Uninstall proccess could not be completed!");
    endProgram(outcome.complete ? EXIT_SUCCESS : EXIT_FAILURE);
}

void Form1::Command2_Click()
{
    endProgram(EXIT_SUCCESS);
}

} // namespace quorlen
