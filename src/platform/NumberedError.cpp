/*
 * Builds an exception's text out of its error number, so that a log line shows the number and its
 * meaning together. The number is also kept by itself, for callers that tell errors apart by it.
 */
#include "platform/NumberedError.h"

namespace quorlen {

namespace {

const char* meaningOf(ErrorNumber number)
{
    switch (number) {
    case ErrorNumber::InvalidArgument:
        return "invalid argument";
    case ErrorNumber::Overflow:
        return "overflow";
    case ErrorNumber::SubscriptOutOfRange:
        return "subscript out of range";
    case ErrorNumber::DivisionByZero:
        return "division by zero";
    case ErrorNumber::TypeMismatch:
        return "value of the wrong type";
    case ErrorNumber::DeviceError:
        return "the device failed";
    case ErrorNumber::DiskFull:
        return "the disk is full";
    case ErrorNumber::PathAccess:
        return "the path cannot be used";
    case ErrorNumber::PathNotFound:
        return "the path does not exist";
    case ErrorNumber::InvalidPropertyValue:
        return "the property does not take this value";
    case ErrorNumber::NotSettableInDesigner:
        return "the property cannot be set in the designer";
    case ErrorNumber::NotSettableAtRunTime:
        return "the property cannot be set at run time";
    case ErrorNumber::NoSuchMember:
        return "the control has no such member";
    }
    // Reached only by a value that matches no case. As the switch has no default label, a compiler
    // can warn when a new enumerator lacks its text.
    return "unknown";
}

} // namespace

// The base class takes its message only at construction, so the whole text is put together here:
// NoSuchMember gives "error 438 (the control has no such member)".
NumberedError::NumberedError(ErrorNumber number)
    : std::runtime_error("error " + std::to_string(static_cast<int>(number)) + " (" + meaningOf(number) +
                         ")"),
      m_number(number)
{
}

} // namespace quorlen
