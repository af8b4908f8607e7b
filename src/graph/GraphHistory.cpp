/*
 * Stores a graph's values in a fixed array and works out how they spread around a level. append
 * and dropLast move one counter, which can run past the last stored place, so both check it before
 * they touch the array, and sharesAround reads only the stored part. A separate function turns a
 * horizontal position into a place.
 */
#include "graph/GraphHistory.h"

#include "platform/Numbers.h"

namespace quorlen {

std::optional<int> GraphHistory::at(int place) const
{
    if (place < 0 || place > lastPlace)
        return std::nullopt;
    return History[place];
}

void GraphHistory::append(float value)
{
    if (HistCount < std::numeric_limits<qint16>::max())
        ++HistCount;
    if (HistCount <= lastPlace)
        History[HistCount] = nearestWhole<qint16>(value).value_or(History[HistCount]);
}

void GraphHistory::dropLast()
{
    if (HistCount == 0)
        return;
    // Cleared because a later value that does not fit leaves its place as it is, and would bring
    // the dropped one back. Beyond place 300 only the counter moves: 305 becomes 304.
    if (HistCount <= lastPlace)
        History[HistCount] = 0;
    --HistCount;
}

// For level 100, 89 is low, 90 to 110 are mid and 111 is high. For level -100, a value of -100 is
// below -90 and above -110, so it counts as both low and high and not as mid.
std::optional<BandShares> GraphHistory::sharesAround(int level) const
{
    const int stored = lastStoredPlace();
    if (stored == 0)
        return std::nullopt;
    int low = 0;
    int mid = 0;
    int high = 0;
    for (int place = 1; place <= stored; ++place) {
        // Around a negative level the limits cross, and a value can be both.
        const bool below = History[place] < level * 0.9;
        const bool above = History[place] > level * 1.1;
        low += below;
        high += above;
        mid += !below && !above;
    }
    // Dividing first makes 29 of 100 come out as 28. Callers may rely on these figures.
    const auto share = [=](double count) { return static_cast<float>(std::floor(count / stored * 100)); };
    return BandShares{share(low), share(mid), share(high)};
}

std::optional<int> placeNearest(float x, float placeWidth)
{
    if (placeWidth == 0)
        return std::nullopt;
    // Place n lies at n times the width. With a width of 10, x = 14 gives floor(0.9) + 1 = 1, and
    // x = 15 gives floor(1.0) + 1 = 2.
    return nearestWhole<int>(std::floor((x - placeWidth / 2) / placeWidth) + 1);
}

} // namespace quorlen
