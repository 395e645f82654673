#pragma once

#include <exception>
#include <functional>
#include <string>

namespace rt {

// The program's exception-handling callback: it calls routine(argument) and returns the runtime
// exception that escaped, or nil. The runtime calls all program code (events, timer actions,
// window events) through it.
using ExceptionHelper = std::exception_ptr (*)(void (*routine)(void*), void* argument);

// The platform's `_RuntimeSetExceptionHelper` and `_UnhandledException`, with the leading
// underscore moved to the end (C++ reserves the leading form).
//
// Installs the callback; nullptr calls program code directly.
void RuntimeSetExceptionHelper_(ExceptionHelper helper);

// What happens to an exception nothing caught: the runtime reports it once (class and message)
// and goes on. The reporter is the presenter's; the default writes to stderr.
using UnhandledReporter = std::function<void(const std::exception_ptr&)>;
void SetUnhandledReporter(UnhandledReporter reporter);
void UnhandledException_(const std::exception_ptr& exception);

// Runs program code through the callback; an exception that comes back gets the default handling.
void CallProgram(const std::function<void()>& code);

// "NilObjectException: nil object" for a runtime exception, the what() text for others.
std::string DescribeException(const std::exception_ptr& exception);

}  // namespace rt
