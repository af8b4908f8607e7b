#pragma once

#include <stdexcept>
#include <string>

namespace quorlen {

/// The numbers by which callers of the controls tell errors apart.
enum class ErrorNumber {
    InvalidArgument = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    DeviceError = 57,
    DiskFull = 61,
    PathAccess = 75,
    PathNotFound = 76,
    InvalidPropertyValue = 380,
    NotSettableInDesigner = 382,
    NotSettableAtRunTime = 393,
    NoSuchMember = 438,
};

/// The one exception type that the system's own code throws.
class NumberedError : public std::runtime_error {
public:
    explicit NumberedError(ErrorNumber number);

    int number() const { return static_cast<int>(m_number); }

private:
    ErrorNumber m_number;
};

} // namespace quorlen
