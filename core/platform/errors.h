#pragma once
// One set of error types for the whole rating program. Each names what failed; callers that show
// errors to the user take what() as the message text.
#include <stdexcept>
#include <string>

namespace zor {

class ZorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that is not a number where a number is needed.
class ConversionError : public ZorError {
public:
    using ZorError::ZorError;
};

// A value outside the range its target can hold.
class RangeError : public ZorError {
public:
    using ZorError::ZorError;
};

// A file or folder operation that failed (missing folder, unwritable file, failed rename).
class InOutError : public ZorError {
public:
    using ZorError::ZorError;
};

// A name from outside input that would leave its folder (absolute, or holding "..").
class UnsafePathError : public ZorError {
public:
    using ZorError::ZorError;
};

// A damaged, truncated or malformed object stream or library file.
class StreamError : public ZorError {
public:
    using ZorError::ZorError;
};

// An operation on objects of the wrong kind ("Object types are incompatible").
class ComponentError : public ZorError {
public:
    using ZorError::ZorError;
};

// A fault of the program itself ("Internal error: Class.Operation - ...").
class InternalError : public ZorError {
public:
    using ZorError::ZorError;
};

}  // namespace zor
