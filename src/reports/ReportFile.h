#pragma once

#include <QString>

/// Report files: plain UTF-8 text with CR LF line ends. Each function logs why it failed.
namespace quorlen {

/// The file's lines, each ended by `lineEnd`. One that is not valid UTF-8 is read as Windows-1252.
/// Empty for whatever cannot be a report: no regular file, binary, or far too large.
QString readReport(const QString& path, const QString& lineEnd);

/// Writes the text and one more CR LF. After a failure, an older file is as it was.
bool saveReport(const QString& path, const QString& text);

bool eraseReport(const QString& path);

} // namespace quorlen
