#include "reports/ReportFile.h"

#include "platform/Log.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace quorlen {

namespace {

/// A report is about one KiB.
constexpr qint64 largestReportBytes = 256 * 1024;

void logFailure(const char* action, const QString& path, const QString& reason)
{
    logProblem(QString("The report %1 could not be %2: %3.").arg(path, action, reason));
}

/// A stray control character, in a pasted name for instance, does not make a report binary.
bool isBinary(const QByteArray& bytes)
{
    const auto controls =
        std::ranges::count_if(bytes, [](uchar byte) { return byte < ' ' && !QChar::isSpace(byte); });
    return bytes.contains('\0') || controls * 50 > bytes.size();
}

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QStringDecoder("windows-1252")(bytes) : text;
}

} // namespace

QString readReport(const QString& path, const QString& lineEnd)
{
    const auto fail = [&](const QString& reason) {
        logFailure("opened", path, reason);
        return QString();
    };
    // Opening a pipe would wait for a writer.
    if (!QFileInfo(path).isFile())
        return fail("there is no such file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray bytes = file.read(largestReportBytes + 1);
    if (bytes.isEmpty() || bytes.size() > largestReportBytes || isBinary(bytes))
        return fail("it is empty, too large or not text");

    static const QRegularExpression anyLineEnd("\r\n?|\n");
    QStringList lines = decode(bytes).split(anyLineEnd);
    if (!lines.last().isEmpty())
        lines.append(QString());
    return lines.join(lineEnd);
}

bool saveReport(const QString& path, const QString& text)
{
    // QSaveFile would put a regular file in the place of a device or a pipe.
    if (const QFileInfo older(path); older.exists() && !older.isFile()) {
        logFailure("saved", path, "something that is no file has that name");
        return false;
    }
    const QByteArray bytes = text.toUtf8() + "\r\n";
    QSaveFile file(path);
    // The flush is ours because a commit does not notice when its own fails.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return true;
    logFailure("saved", path, file.errorString());
    return false;
}

bool eraseReport(const QString& path)
{
    QFile file(path);
    if (file.remove())
        return true;
    logFailure("erased", path, file.errorString());
    return false;
}

} // namespace quorlen
