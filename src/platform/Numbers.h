#pragma once

#include <QVariant>

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace quorlen {

/// The finite number that the whole text holds, written with a decimal point or with the
/// locale's decimal separator. Blanks around it do not matter.
std::optional<double> parseNumber(const QString& text);

/// The number at the start of the text, with a point as decimal separator whatever the locale.
/// Blanks are skipped; a text that does not start with a number gives 0.
double leadingNumber(const QString& text);

/// A number-or-text value as a number; a value that holds nothing is 0.
std::optional<double> numberOf(const QVariant& value);

/// The nearest whole number, halves going to the even neighbour; none when it does not fit.
template <std::signed_integral Whole>
std::optional<Whole> nearestWhole(double value)
{
    static_assert(sizeof(Whole) <= sizeof(qint32), "the limits must be exact as doubles");
    const double rounded = std::nearbyint(value);
    if (rounded >= std::numeric_limits<Whole>::min() && rounded <= std::numeric_limits<Whole>::max())
        return static_cast<Whole>(rounded);
    return std::nullopt;
}

/// The value in single precision; none when it is no number or too large for that.
std::optional<float> toSingle(double value);

/// The value as one of the given type, as an assignment to a property of that type takes it.
/// Throws error 13 for a value of another kind and error 6 for one that does not fit.
QVariant convertValue(const QVariant& value, QMetaType type);

} // namespace quorlen
