#pragma once

#include "runtime/ui/TextEdit.h"

namespace rt {

// A one-line text field. Its events and properties are TextEdit's (kTextChange 21, kGotFocus 16).
class TextField : public TextEdit {
  public:
    static ClassTable& Class();  // "TextField"

    TextField();
};

}  // namespace rt
