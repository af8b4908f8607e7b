/*
 * Helpers shared by the tests: readable Qt values in failures, the number of a thrown error, whole
 * files, and the program's log. The log is caught by replacing Qt's message handler, a plain
 * function without an object, so it reaches the living CapturedLog through a file-wide pointer.
 */
#include "support/Checks.h"

#include "platform/Log.h"
#include "platform/NumberedError.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <gtest/gtest.h>

// Global like the Qt types, because GoogleTest finds PrintTo through the namespace of its
// argument.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << QDebug::toString(text).toStdString();
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << QDebug::toString(bytes).toStdString();
}

void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

namespace quorlen::test {

namespace {

// Holds one log, so two CapturedLog objects must not live at the same time.
CapturedLog* listening = nullptr;

void collect(QtMsgType, const QMessageLogContext& context, const QString& sentence)
{
    // Messages of other categories are dropped and not handed on to the previous handler.
    if (qstrcmp(context.category, quorlenLog().categoryName()) == 0)
        listening->sentences.append(sentence);
}

} // namespace

int errorOf(const std::function<void()>& action)
{
    // Exceptions of other types pass through to the caller.
    try {
        action();
    } catch (const NumberedError& error) {
        return error.number();
    }
    return 0;
}

void post(const std::function<void()>& action)
{
    // Queued, so it does not run at once even when called from the application's own thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), action, Qt::QueuedConnection);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

CapturedLog::CapturedLog() : m_previous(qInstallMessageHandler(collect))
{
    listening = this;
}

CapturedLog::~CapturedLog()
{
    // The handler goes before the pointer is cleared, because collect uses the pointer without a
    // check.
    qInstallMessageHandler(m_previous);
    listening = nullptr;
}

} // namespace quorlen::test
