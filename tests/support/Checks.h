#pragma once

#include <QStringList>
#include <QVariant>

#include <functional>
#include <ostream>

/// Let GoogleTest show Qt's values in a failure.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);

namespace quorlen::test {

/// The number of the error that the action throws, or 0.
int errorOf(const std::function<void()>& action);

/// Has the action run the next time that pending messages run.
void post(const std::function<void()>& action);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

/// Collects what the program logs while it lives.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    Q_DISABLE_COPY_MOVE(CapturedLog)

    QStringList sentences;

private:
    QtMessageHandler m_previous;
};

} // namespace quorlen::test
