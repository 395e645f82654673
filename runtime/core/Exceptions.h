#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// The runtime's exceptions. Program code lets them pass; the runtime's default handling reports
// the ones that escape a handler (see ExceptionHelper.h).
class RuntimeException : public std::runtime_error {
  public:
    explicit RuntimeException(const std::string& message = "") : std::runtime_error(message) {}
    virtual const char* className() const noexcept { return "RuntimeException"; }
};

class NilObjectException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
    const char* className() const noexcept override { return "NilObjectException"; }
};

class OutOfBoundsException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
    const char* className() const noexcept override { return "OutOfBoundsException"; }
};

class IllegalCastException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
    const char* className() const noexcept override { return "IllegalCastException"; }
};

// A malformed design list, a bad argument to a runtime call, an operation on the wrong thing.
class UnsupportedFormatException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
    const char* className() const noexcept override { return "UnsupportedFormatException"; }
};

[[noreturn]] void RaiseNilObjectException();
[[noreturn]] void RaiseOutOfBoundsException(const std::string& what = "");

}  // namespace rt
