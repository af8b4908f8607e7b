#pragma once

#include <QLoggingCategory>
#include <QString>

namespace quorlen {

/// What the windows keep quiet about; it goes to standard error.
Q_DECLARE_LOGGING_CATEGORY(quorlenLog)

/// Logs one readable sentence.
void logProblem(const QString& sentence);

/// Logs a problem that may repeat many times a second once for each change of state.
class ProblemLog {
public:
    /// Logs the sentence unless it is the one that was logged last.
    void report(const QString& sentence);

    /// The problem is over: the next report is logged whatever it says.
    void clear() { m_standing.clear(); }

private:
    QString m_standing;
};

} // namespace quorlen
