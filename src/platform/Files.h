#pragma once

#include "platform/NumberedError.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <optional>

namespace quorlen {

struct FileFailure {
    ErrorNumber number;
    QString reason; ///< in the system's words, for the log
};

/// Makes the file hold exactly these bytes, in place. After a failure it may be partly written. A new
/// file gets these permissions, or else the user's usual ones.
std::optional<FileFailure> overwriteFile(const QString& path, QByteArrayView bytes,
                                         std::optional<QFile::Permissions> permissions = {});

} // namespace quorlen
