/*
 * Finds the program's private folder and, on request, creates it. findWindowsFolder judges whether
 * the path can be used and changes nothing on disk; makeWindowsFolder starts from that answer and
 * then creates what does not exist yet. Failures of the file system go through fail, which logs
 * the reason, so callers see just an empty result.
 */
#include "lookup/WindowsFolder.h"

#include "platform/Desktop.h"
#include "platform/Log.h"

#include <QFileInfo>

#include <filesystem>

namespace quorlen {

namespace {

namespace fs = std::filesystem;

std::nullopt_t fail(const QString& folder, std::error_code error)
{
    logProblem(
        QString("The folder %1 cannot be used: %2.").arg(folder, QString::fromStdString(error.message())));
    return std::nullopt;
}

} // namespace

std::optional<QString> findWindowsFolder()
{
    auto folder = programFolderPath();
    if (!folder) {
        logProblem("The program has no folder, because neither XDG_DATA_HOME nor HOME names a place for it.");
        return std::nullopt;
    }
    // Asking for the folder's own entry also tells whether it is a folder and can be entered.
    std::error_code error;
    // A plain file of this name gives a not-a-directory error here, so it goes to fail and is not
    // taken for a missing folder.
    if (fs::is_directory(QFileInfo(*folder).filesystemFilePath() / ".", error) ||
        error == std::errc::no_such_file_or_directory)
        return folder;
    return fail(*folder, error);
}

std::optional<QString> makeWindowsFolder()
{
    auto folder = findWindowsFolder();
    if (!folder)
        return std::nullopt;
    const fs::path path = QFileInfo(*folder).filesystemFilePath();
    std::error_code error;
    // The call returns true only when it has made a directory, so a folder that existed before
    // keeps its permissions. Both calls report into the same error, which decides the result
    // below.
    if (fs::create_directories(path, error))
        fs::permissions(path, fs::perms::owner_all, error);
    return error ? fail(*folder, error) : folder;
}

} // namespace quorlen
