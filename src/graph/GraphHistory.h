#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

namespace quorlen {

/// Whole percentages of the values below, within and above a band. They need not add up to 100.
struct BandShares {
    float low = 0;
    float mid = 0;
    float high = 0;
};

/// The values of a graph as whole numbers, at places 1 to 300. Place 0 always holds 0.
class GraphHistory {
public:
    static constexpr int lastPlace = 300;

    /// The place of the last value appended. It counts on past `lastPlace`, up to its 16-bit limit.
    int count() const { return HistCount; }
    int lastStoredPlace() const { return qMin<int>(HistCount, lastPlace); }

    /// None outside 0 to `lastPlace`.
    std::optional<int> at(int place) const;

    /// A value that does not fit 16 bits is counted and leaves its place as it is.
    void append(float value);
    void dropLast();

    /// Of the stored values, for the band of a tenth either side of `level`; none without values.
    std::optional<BandShares> sharesAround(int level) const;

private:
    std::array<qint16, lastPlace + 1> History{};
    qint16 HistCount = 0;
};

/// The place nearest to `x`, the right-hand one from half-way on; none where there can be no place.
std::optional<int> placeNearest(float x, float placeWidth);

} // namespace quorlen
