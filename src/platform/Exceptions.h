#pragma once
// Failures of the platform layer, carrying the texts the program shows for them.
#include <stdexcept>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }
  std::string Message;
};

// A file that cannot be opened for reading: "Cannot open file <path>".
class EFOpenError : public Exception {
 public:
  explicit EFOpenError(const std::string& path) : Exception("Cannot open file " + path) {}
};

// A file that cannot be written: "Cannot create file <path>".
class EFCreateError : public Exception {
 public:
  explicit EFCreateError(const std::string& path) : Exception("Cannot create file " + path) {}
};

// A string-list index past the end: "List index out of bounds (<index>)".
class EStringListError : public Exception {
 public:
  explicit EStringListError(long long index)
      : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
};

// A text that is no valid value of the wanted kind.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Arithmetic failures, with the texts the platform gives them.
class EZeroDivide : public Exception {
 public:
  EZeroDivide() : Exception("Floating point division by zero") {}
};
class EInvalidOp : public Exception {
 public:
  EInvalidOp() : Exception("Invalid floating point operation") {}
};
class EDivByZero : public Exception {
 public:
  EDivByZero() : Exception("Division by zero") {}
};
// An index outside a fixed table; the caller's failure path handles it.
class ERangeError : public Exception {
 public:
  ERangeError() : Exception("Range check error") {}
};
