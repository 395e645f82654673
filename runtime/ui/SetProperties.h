#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/String.h"

namespace rt {

// "_SetProperties": applies a design list (see PropertyListWriter) to a window or a control. Each
// key is found, ignoring letter case, in the target's class or its ancestors, and its declared
// type gives the width of the value. The whole list is checked before anything is set: a key the
// class does not have, or a list that ends inside an entry, raises UnsupportedFormatException and
// changes nothing; nothing is ever read past the list's end. Then the entries take effect in list
// order, through the properties' setters.
void SetProperties_(Object& target, const String& list);

}  // namespace rt
