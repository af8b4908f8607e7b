#pragma once

#include "lookup/WindowsFolder.h"

#include <QStringList>

/// The uninstaller's work, apart from its window.
namespace quorlen::Dll_dec {

/// The lookup that creates nothing.
inline constexpr auto GetWinPath = findWindowsFolder;

struct Outcome {
    QStringList log;       ///< a line for each file that was tried
    bool complete = false; ///< none of the files is left
};

/// Deletes the component files from `system` in the Windows folder; nothing when that cannot be had.
Outcome eraseComponents();

} // namespace quorlen::Dll_dec
