/*
 * Stands in for a sound card. Open, close and start take the next queued answer, and the data
 * calls serve the bytes that a test has put into captured. Opening empties those bytes, so a test
 * fills them after the open. No call checks isOpen; it is there for the test to read.
 */
#pragma once

#include "record/RecordLibrary.h"

#include <QStringList>

#include <algorithm>
#include <deque>
#include <functional>

namespace quorlen::test {

/// A capture library that answers from a script, accepts once that has run out, and notes its calls.
class ScriptedRecord : public RecordLibrary {
public:
    std::deque<int> initAnswers;
    std::deque<int> closeAnswers;
    std::deque<int> startAnswers;
    int leftLevel = 11;
    int rightLevel = 22;
    QByteArray captured; ///< emptied by every open
    bool isOpen = false;
    QStringList calls;
    // Runs after the mark is added but before the call acts, so a hook can still queue the answer
    // for that very call. Bytes it sets during an init are cleared right after.
    std::function<void(const QString& call)> onCall = [](const QString&) {};

    std::int32_t InitRecord(std::int32_t stereoFlag, std::int32_t rate, std::int32_t bits) override
    {
        note(QString("init %1 %2 %3").arg(stereoFlag).arg(rate).arg(bits));
        captured.clear();
        isOpen = next(initAnswers, 1) != 0;
        return isOpen;
    }

    std::int32_t CloseRecord() override
    {
        note("close");
        // Closed even when the scripted answer is 0.
        isOpen = false;
        return next(closeAnswers, 1);
    }

    std::int16_t StartRecord(std::int32_t bufferSize) override
    {
        note(QString("start %1").arg(bufferSize));
        return static_cast<std::int16_t>(next(startAnswers, started));
    }

    void RecordGetData(std::span<std::uint8_t> buffer, std::int32_t first, std::int32_t last) override
    {
        note(QString("data %1..%2 into %3").arg(first).arg(last).arg(buffer.size()));
        // The start is rounded down to an even offset while the length stays: 5..9 copies the five
        // bytes 4 to 8. Past the end of captured the window shrinks, and the rest of the buffer
        // keeps its old content.
        const QByteArray window = captured.mid(first - first % 2, last - first + 1);
        std::copy_n(window.begin(), std::min<std::size_t>(window.size(), buffer.size()), buffer.begin());
    }

    std::int32_t RecordGetInfo(Info code, std::int32_t first, std::int32_t last) override
    {
        note(QString("info %1 %2..%3").arg(static_cast<int>(code)).arg(first).arg(last));
        if (code == Info::CapturedBytes)
            return static_cast<std::int32_t>(captured.size());
        return code == Info::LeftLevel ? leftLevel : rightLevel;
    }

    void SetMic(bool on) override { note(on ? "mic on" : "mic off"); }
    void SetLine(bool on) override { note(on ? "line on" : "line off"); }

private:
    void note(const QString& call)
    {
        calls.append(call);
        onCall(call);
    }

    static int next(std::deque<int>& answers, int usual)
    {
        if (answers.empty())
            return usual;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace quorlen::test
