/*
 * Throws the common runtime exceptions out of line, so callers need only the declarations.
 */
#include "runtime/core/Exceptions.h"

namespace rt {

void RaiseNilObjectException() {
    throw NilObjectException("nil object");
}

void RaiseOutOfBoundsException(const std::string& what) {
    throw OutOfBoundsException(what.empty() ? "index out of bounds" : what);
}

}  // namespace rt
