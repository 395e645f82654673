#pragma once

#include <cstdint>

#include "runtime/core/String.h"

namespace rt {

// The decimal digits of an integer, a minus sign for negatives, no blanks.
String Str(int64_t value);
String RuntimeAddString(const String& a, const String& b);
// 0 when equal. ASCII letters compare without case ("E" equals "e"); other bytes exactly.
int32_t RuntimeStringCompare(const String& a, const String& b);
// Characters (UTF-8 code points), never splitting one: the first or last count of them.
String Left(const String& s, int32_t count);
String Right(const String& s, int32_t count);
// count characters from the 1-based character position start.
String Mid(const String& s, int32_t start, int32_t count);
int32_t Len(const String& s);  // in characters

}  // namespace rt
