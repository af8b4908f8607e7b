#pragma once

#include "voice/Verdict.h"

#include <map>
#include <string>

namespace quorlen::voice {

enum class Pace { Fluent, Usual, Halting };

/// The tallies of one test.
class Profile {
public:
    void count(Verdict verdict, bool stressed, Pace pace);

    /// Nine one-digit codes, which choose the report's sentences, and nine two-digit percentages.
    std::string text() const;

private:
    int percent(int count) const;
    int percentOf(std::initializer_list<Verdict> verdicts) const;

    std::map<Verdict, int> m_verdicts;
    int m_segments = 0;
    int m_stressed = 0;
    int m_fluent = 0;
    int m_halting = 0;
};

} // namespace quorlen::voice
