#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace orbalt {

// The error kinds of the engine. Each carries the message the caller will show; the
// argument errors also carry the name of the offending parameter.

class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

class ArgumentNullError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
    // With the offending value, as text, for the caller who wants to show it.
    ArgumentOutOfRangeError(const std::string& message, std::string paramName, std::string actualValue)
        : ArgumentError(message, std::move(paramName)), actualValue_(std::move(actualValue))
    {
    }
    const std::optional<std::string>& ActualValue() const noexcept { return actualValue_; }

private:
    std::optional<std::string> actualValue_;
};

class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OverflowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class IndexOutOfRangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class IOError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value used as a kind it cannot be converted to.
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A missing value used where a value is required.
class NullReferenceError : public std::logic_error {
public:
    NullReferenceError() : std::logic_error("Object reference not set to an instance of an object.") {}
    using std::logic_error::logic_error;
};

// Raised when a zone id names no zone of the time-zone database.
class TimeZoneNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised by work that stops because its caller asked it to.
class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
    using std::runtime_error::runtime_error;
};

}  // namespace orbalt
