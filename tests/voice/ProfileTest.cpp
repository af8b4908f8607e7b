/*
 * Counts verdicts into a profile and compares its text, nine one-digit codes followed by nine
 * two-digit percentages, with worked cases.
 */
#include "voice/Profile.h"

#include <gtest/gtest.h>

namespace quorlen::test {

using namespace voice;

TEST(Profile, CodesAgreeWithTheShares)
{
    using enum Verdict;
    struct Run {
        int segments;
        Verdict verdict;
        bool stressed = false;
        Pace pace = Pace::Usual;
    };
    // In the last case, of 20 segments, 2 + 1 excited ones make 15, 5 unsure 25, 2 Outsmart 10, 10
    // Manipulation 50 and the 5 halting ones 25. A share of 100 is written as 99 to fit two
    // digits, and 1 segment in 300 shows as 01.
    const struct {
        std::vector<Run> runs;
        std::string codes, shares;
    } cases[] = {
        {{}, "041000010", "000000000000000000"},
        {{{9, Truth}}, "041000010", "000000000000000099"},
        {{{10, Truth, false, Pace::Fluent}}, "441000110", "000000000000000099"},
        {{{299, Truth}, {1, HighExcitement, true}}, "111000010", "010100000000000099"},
        {{{9, Truth}, {1, FalseStatement}}, "441001020", "000000000010000090"},
        {{{6, FalseStatement, true}, {4, Inaccuracy}}, "431003030", "006000000060400000"},
        {{{2, TruthWithExcitement},
          {1, ExtremeExcitement},
          {5, NotSure, false, Pace::Halting},
          {2, Outsmart},
          {10, Manipulation}},
         "243130210",
         "150025105000002500"},
    };
    for (const auto& [runs, codes, shares] : cases) {
        Profile profile;
        for (const Run& run : runs) {
            for (int i = 0; i < run.segments; ++i)
                profile.count(run.verdict, run.stressed, run.pace);
        }
        EXPECT_EQ(profile.text(), codes + shares);
    }
}

} // namespace quorlen::test
