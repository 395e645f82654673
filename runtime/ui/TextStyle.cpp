#include "runtime/ui/TextStyle.h"

namespace rt {

void TextStyle::setTextFont(const String& v) {
    textFont_ = v;
    textStyleChanged("TextFont");
}

void TextStyle::setTextSize(double v) {
    textSize_ = v < 0 ? 0 : v;
    textStyleChanged("TextSize");
}

void TextStyle::setTextUnit(uint8_t v) {
    textUnit_ = v;
    textStyleChanged("TextUnit");
}

void TextStyle::setBold(bool v) {
    bold_ = v;
    textStyleChanged("Bold");
}

void TextStyle::setItalic(bool v) {
    italic_ = v;
    textStyleChanged("Italic");
}

void TextStyle::setUnderline(bool v) {
    underline_ = v;
    textStyleChanged("Underline");
}

}  // namespace rt
