/*
 * Holds an editable text and treats changes by their source: setText takes any text from code,
 * while userEdit may refuse the person's. Both store first, so a TextChange handler reads the new
 * text.
 */
#include "runtime/ui/TextEdit.h"

#include "runtime/core/Text.h"
#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& TextEdit::Class() {
    static ClassTable& table = defineClass("TextEdit", &RectControl::Class(), nullptr,
                                           designEntries(kProperties, TextStyle::kProperties));
    return table;
}

TextEdit::TextEdit() {
    setClassTable(&Class());
}

void TextEdit::setText(const String& v) {
    setProperty<&TextEdit::text_>(*this, v);
    // Every assignment from code is a change the program hears of, at once.
    raiseEvent(kTextChange);
}

void TextEdit::setLimitText(int32_t v) {
    setProperty<&TextEdit::limitText_>(*this, v < 0 ? 0 : v);
}

bool TextEdit::userEdit(const String& newText) {
    // With a limit of 5, five characters pass and six are refused whole, not cut.
    if (readOnly_ || (limitText_ > 0 && Len(newText) > limitText_))
        return false;
    return userInput_([&] {
        setProperty<&TextEdit::text_>(*this, newText);
        raiseEvent(kTextChange);
    });
}

}  // namespace rt
