/*
 * Turns loosely typed values into numbers, and those into the type of a property. A conversion to
 * a numeric type has two steps that fail differently: a value that is no number is a type
 * mismatch, and a number outside the target's range is an overflow.
 */
#include "platform/Numbers.h"

#include "platform/NumberedError.h"

#include <QLocale>
#include <QRegularExpression>

namespace quorlen {

namespace {

double requireNumber(const QVariant& value)
{
    if (const auto number = numberOf(value))
        return *number;
    throw NumberedError(ErrorNumber::TypeMismatch);
}

template <typename Number>
QVariant requireFit(std::optional<Number> number)
{
    if (!number)
        throw NumberedError(ErrorNumber::Overflow);
    return QVariant::fromValue(*number);
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    // The point comes first, and without groups: "1.500" must not be 1500 where points group thousands.
    for (QLocale locale : {QLocale::c(), QLocale()}) {
        // "1.500" is read as 1.5 in the first pass. "1,5" fails there and gives 1.5 in the second
        // if the locale has a decimal comma.
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        bool parsed = false;
        const double number = locale.toDouble(text, &parsed);
        // Qt also parses "inf" and "nan", which are refused here.
        if (parsed && std::isfinite(number))
            return number;
    }
    return std::nullopt;
}

double leadingNumber(const QString& text)
{
    // "12.5abc" gives 12.5, "1 2" gives 12, and "1e" gives 1 because an exponent needs digits.
    // Without a match the captured text is empty and converts to 0.
    static const QRegularExpression number(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    return number.match(text.simplified().remove(' ')).captured().toDouble();
}

std::optional<double> numberOf(const QVariant& value)
{
    if (!value.isValid())
        return 0.0;
    // Text is kept from QVariant's own conversion, which knows no decimal separator but the point.
    if (value.typeId() == QMetaType::QString)
        return parseNumber(value.toString());
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<float> toSingle(double value)
{
    // The comparison is false for NaN as well, and it comes before the cast, which is undefined
    // for a value out of range.
    if (std::abs(value) <= std::numeric_limits<float>::max())
        return static_cast<float>(value);
    return std::nullopt;
}

QVariant convertValue(const QVariant& value, QMetaType type)
{
    if (value.metaType() == type || type.id() == QMetaType::QVariant)
        return value;
    // An empty value becomes the type's default, such as 0, false or an empty text.
    if (!value.isValid())
        return QVariant(type);
    switch (type.id()) {
    case QMetaType::Short:
        // 2.5 becomes 2 and 3.5 becomes 4. The range is checked after rounding, so 32767.6 is an
        // overflow.
        return requireFit(nearestWhole<qint16>(requireNumber(value)));
    case QMetaType::Int:
        return requireFit(nearestWhole<qint32>(requireNumber(value)));
    case QMetaType::Float:
        return requireFit(toSingle(requireNumber(value)));
    case QMetaType::Bool:
        // The text "0" is false and "-1" is true, but "True" is no number and throws a type
        // mismatch.
        return requireNumber(value) != 0;
    default:
        if (QVariant converted = value; converted.convert(type))
            return converted;
        throw NumberedError(ErrorNumber::TypeMismatch);
    }
}

} // namespace quorlen
