/*
 * Stores the text size, turning a negative one into 0.
 */
#include "runtime/ui/TextStyle.h"

namespace rt {

void TextStyle::setTextSize(double v) {
    setProperty<&TextStyle::textSize_>(*this, v < 0 ? 0 : v);
}

}  // namespace rt
