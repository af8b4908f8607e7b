/*
 * Logs problems as warnings, and can hold back repeats.
 */
#include "platform/Log.h"

namespace quorlen {

Q_LOGGING_CATEGORY(quorlenLog, "quorlen")

void logProblem(const QString& sentence)
{
    qCWarning(quorlenLog).noquote() << sentence;
}

void ProblemLog::report(const QString& sentence)
{
    // Only the last sentence is remembered: A, A, B, A logs A, B, A.
    if (sentence == m_standing)
        return;
    m_standing = sentence;
    logProblem(sentence);
}

} // namespace quorlen
