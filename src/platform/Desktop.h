#pragma once

#include <QStringList>

#include <optional>

/// What a program asks of the desktop that it runs on.
namespace quorlen {

/// Gives the QApplication its name and icon, and the one light look that all windows are made for.
void setUpApplication(const QString& name, const QString& iconDrawing);

/// With an OK button only and the program's name as its title. Returns when the user closes it.
void showMessageBox(const QString& text);

/// Ends the program at once: no further event runs, and no interrupted handler goes on.
[[noreturn]] void endProgram(int status);

/// Starts a program from the search path, without a shell. Logs it when that fails.
void startProgram(const QString& program, const QStringList& arguments);

/// Where the program's private folder belongs, whether or not it exists; none for a user without a home.
std::optional<QString> programFolderPath();

} // namespace quorlen
