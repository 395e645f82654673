/*
 * Runs program code so that a runtime exception escaping it is reported instead of unwinding the
 * caller. CallProgram goes through the installed helper or its own try block, then hands what
 * escaped to UnhandledException_, which picks the reporter or stderr.
 */
#include "runtime/core/ExceptionHelper.h"

#include <cstdio>
#include <string>

#include "runtime/core/Exceptions.h"

namespace rt {

namespace {

ExceptionHelper gHelper = nullptr;
UnhandledReporter gReporter;

// Fits a std::function to the helper's plain function pointer; the argument must point to exactly
// that type.
void runFunction(void* argument) {
    (*static_cast<const std::function<void()>*>(argument))();
}

}  // namespace

void RuntimeSetExceptionHelper_(ExceptionHelper helper) {
    gHelper = helper;
}

void SetUnhandledReporter(UnhandledReporter reporter) {
    gReporter = std::move(reporter);
}

std::string DescribeException(const std::exception_ptr& exception) {
    try {
        // Rethrowing gives access to the type. RuntimeException must be caught before its base
        // std::exception, or the class name would be lost.
        std::rethrow_exception(exception);
    } catch (const RuntimeException& e) {
        std::string text = e.className();
        if (*e.what())
            text += std::string(": ") + e.what();
        return text;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void UnhandledException_(const std::exception_ptr& exception) {
    // Null is the normal case: CallProgram passes its result on even when nothing escaped.
    if (!exception)
        return;
    if (gReporter)
        gReporter(exception);
    else
        std::fprintf(stderr, "Unhandled exception: %s\n", DescribeException(exception).c_str());
}

void CallProgram(const std::function<void()>& code) {
    std::exception_ptr escaped;
    if (gHelper) {
        escaped = gHelper(&runFunction, const_cast<std::function<void()>*>(&code));
    } else {
        try {
            // Without a helper, exceptions of other types pass on to the caller.
            code();
        } catch (const RuntimeException&) {
            escaped = std::current_exception();
        }
    }
    UnhandledException_(escaped);
}

}  // namespace rt
