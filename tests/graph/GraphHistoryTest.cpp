/*
 * Pins down how the history rounds, counts and shares out its values. Places are numbered from 1
 * and 300 of them are stored, while the count alone runs further.
 */
#include "graph/GraphHistory.h"

#include <gtest/gtest.h>

namespace quorlen::test {

TEST(GraphHistory, ValuesAreRoundedToEvenAndThoseThatDoNotFitAreOnlyCounted)
{
    GraphHistory history;
    const std::pair<float, int> cases[] = {{2.5, 2},         {3.5, 4},    {-2.5, -2},
                                           {-32768, -32768}, {-40000, 0}, {qQNaN(), 0}};
    for (const auto& [value, stored] : cases) {
        history.append(value);
        EXPECT_EQ(history.at(history.count()), stored) << value;
    }
    EXPECT_EQ(history.count(), 6);
}

TEST(GraphHistory, TheCountRunsPastTheLastPlaceAndStopsAtBothLimits)
{
    GraphHistory history;
    history.dropLast();
    EXPECT_EQ(history.count(), 0);
    for (int i = 0; i < 33000; ++i)
        history.append(7);
    EXPECT_EQ(history.count(), 32767);
    EXPECT_EQ(history.at(301), std::nullopt);

    while (history.count() > 300)
        history.dropLast();
    // The values past place 300 were counted without overwriting it. Dropping place 300 then sets
    // it to 0, whereas 301 holds nothing at all.
    EXPECT_EQ(history.at(300), 7);
    history.dropLast();
    EXPECT_EQ(history.at(300), 0);
}

TEST(GraphHistory, BandShares)
{
    // The bounds are 90% and 110% of the level and belong to the middle band. At level -100 they
    // are -90 and -110, so -100 is under the one and over the other and counts as both low and
    // high. Shares are cut to whole numbers: 29 of 100 comes out just short of 29 and gives 28.
    // The last row divides by the 300 stored places, not by 400.
    const struct {
        int level;
        std::vector<std::pair<int, float>> runs;
        std::array<float, 3> shares;
    } cases[] = {
        {100, {{1, 89}, {1, 90}, {1, 110}, {1, 111}}, {25, 50, 25}},
        {100, {{29, 50}, {57, 100}, {14, 200}}, {28, 56, 14}},
        {-100, {{1, -100}}, {100, 0, 100}},
        {100, {{150, 50}, {150, 100}, {100, 200}}, {50, 50, 0}},
    };
    for (const auto& [level, runs, expected] : cases) {
        GraphHistory history;
        for (const auto& [count, value] : runs) {
            for (int i = 0; i < count; ++i)
                history.append(value);
        }
        const BandShares shares = history.sharesAround(level).value();
        EXPECT_EQ((std::array{shares.low, shares.mid, shares.high}), expected);
    }
}

} // namespace quorlen::test
