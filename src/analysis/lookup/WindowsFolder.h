#pragma once

#include <QString>

#include <optional>

/// The Windows folder is, on this desktop, the program's private folder.
namespace quorlen {

/// Its whole path, without a separator at the end. Creates nothing: a folder that merely does not
/// exist yet is found. None, with the reason in the log, when it cannot be had.
std::optional<QString> findWindowsFolder();

/// The same, and makes the folder. Only its owner may enter it: it holds someone's voice.
std::optional<QString> makeWindowsFolder();

} // namespace quorlen
