/*
 * Writes bytes over a file and turns a failure into an error number with the system's reason.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

namespace quorlen {

std::optional<FileFailure> overwriteFile(const QString& path, QByteArrayView bytes,
                                         std::optional<QFile::Permissions> permissions)
{
    QFile file(path);
    // Unbuffered, so that a full disk shows in the write itself and not in a later flush.
    const auto mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (!(permissions ? file.open(mode, *permissions) : file.open(mode))) {
        const bool folderExists = QFileInfo(path).dir().exists();
        return FileFailure{folderExists ? ErrorNumber::PathAccess : ErrorNumber::PathNotFound,
                           file.errorString()};
    }
    // A write that stops short gives no reason; the one after it does.
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        // Zero must end the loop too, or a device that takes nothing would keep it running for
        // ever.
        if (written <= 0)
            break;
        bytes = bytes.sliced(written);
    }
    // Closed before the check below, so that an error in closing counts. After a failed write the
    // file stays open, since closing could replace that write's error.
    if (bytes.isEmpty())
        file.close();
    if (bytes.isEmpty() && file.error() == QFile::NoError)
        return std::nullopt;
    return FileFailure{file.error() == QFile::ResourceError ? ErrorNumber::DiskFull
                                                            : ErrorNumber::DeviceError,
                       file.errorString()};
}

} // namespace quorlen
