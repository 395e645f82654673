#include "runtime/ui/TextEdit.h"

#include "runtime/core/Text.h"
#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& TextEdit::Class() {
    static ClassTable& table = defineClass(
        "TextEdit", &RectControl::Class(), nullptr,
        withTextStyle({
            propertyOf("Border", &TextEdit::setBorder),
            propertyOf("Password", &TextEdit::setPassword),
            propertyOf("UseFocusRing", &TextEdit::setUseFocusRing),
            propertyOf("TextColor", &TextEdit::setTextColor),
            propertyOf("BackColor", &TextEdit::setBackColor),
            propertyOf("Format", &TextEdit::setFormat),
            propertyOf("CueText", &TextEdit::setCueText),
            propertyOf("Text", &TextEdit::setText),
            propertyOf("Mask", &TextEdit::setMask),
            propertyOf("ReadOnly", &TextEdit::setReadOnly),
            propertyOf("LimitText", &TextEdit::setLimitText),
            propertyOf("AcceptTabs", &TextEdit::setAcceptTabs),
            propertyOf("Alignment", &TextEdit::setAlignment),
            propertyOf("AutomaticallyCheckSpelling", &TextEdit::setAutomaticallyCheckSpelling),
            propertyOf("DataSource", &TextEdit::setDataSource),
            propertyOf("DataField", &TextEdit::setDataField),
        }));
    return table;
}

TextEdit::TextEdit() {
    setClassTable(&Class());
}

void TextEdit::setText(const String& v) {
    text_ = v;
    changed("Text");
    // Every assignment from code is a change the program hears of, at once.
    raiseEvent(kTextChange);
}

void TextEdit::setBorder(bool v) {
    border_ = v;
    changed("Border");
}
void TextEdit::setPassword(bool v) {
    password_ = v;
    changed("Password");
}
void TextEdit::setUseFocusRing(bool v) {
    useFocusRing_ = v;
    changed("UseFocusRing");
}
void TextEdit::setTextColor(Color v) {
    textColor_ = v;
    changed("TextColor");
}
void TextEdit::setBackColor(Color v) {
    backColor_ = v;
    changed("BackColor");
}
void TextEdit::setFormat(const String& v) {
    format_ = v;
    changed("Format");
}
void TextEdit::setCueText(const String& v) {
    cueText_ = v;
    changed("CueText");
}
void TextEdit::setMask(const String& v) {
    mask_ = v;
    changed("Mask");
}
void TextEdit::setReadOnly(bool v) {
    readOnly_ = v;
    changed("ReadOnly");
}
void TextEdit::setLimitText(int32_t v) {
    limitText_ = v < 0 ? 0 : v;
    changed("LimitText");
}
void TextEdit::setAcceptTabs(bool v) {
    acceptTabs_ = v;
    changed("AcceptTabs");
}
void TextEdit::setAlignment(int32_t v) {
    alignment_ = v;
    changed("Alignment");
}
void TextEdit::setAutomaticallyCheckSpelling(bool v) {
    automaticallyCheckSpelling_ = v;
    changed("AutomaticallyCheckSpelling");
}
void TextEdit::setDataSource(const String& v) {
    dataSource_ = v;
    changed("DataSource");
}
void TextEdit::setDataField(const String& v) {
    dataField_ = v;
    changed("DataField");
}

bool TextEdit::userEdit(const String& newText) {
    if (readOnly_ || (limitText_ > 0 && Len(newText) > limitText_))
        return false;
    return userInput_([&] {
        text_ = newText;
        changed("Text");
        raiseEvent(kTextChange);
    });
}

}  // namespace rt
