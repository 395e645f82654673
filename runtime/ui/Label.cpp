#include "runtime/ui/Label.h"

#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& Label::Class() {
    static ClassTable& table = defineClass("Label", &RectControl::Class(), factoryOf<Label>(),
                                           withTextStyle({
                                               propertyOf("Text", &Label::setText),
                                               propertyOf("TextAlign", &Label::setTextAlign),
                                               propertyOf("TextColor", &Label::setTextColor),
                                               propertyOf("MultiLine", &Label::setMultiLine),
                                               propertyOf("Selectable", &Label::setSelectable),
                                               propertyOf("Transparent", &Label::setTransparent),
                                               propertyOf("DataSource", &Label::setDataSource),
                                               propertyOf("DataField", &Label::setDataField),
                                           }));
    return table;
}

Label::Label() {
    setClassTable(&Class());
}

void Label::setText(const String& v) {
    text_ = v;
    changed("Text");
}
void Label::setTextAlign(int32_t v) {
    textAlign_ = v;
    changed("TextAlign");
}
void Label::setTextColor(Color v) {
    textColor_ = v;
    changed("TextColor");
}
void Label::setMultiLine(bool v) {
    multiLine_ = v;
    changed("MultiLine");
}
void Label::setSelectable(bool v) {
    selectable_ = v;
    changed("Selectable");
}
void Label::setTransparent(bool v) {
    transparent_ = v;
    changed("Transparent");
}
void Label::setDataSource(const String& v) {
    dataSource_ = v;
    changed("DataSource");
}
void Label::setDataField(const String& v) {
    dataField_ = v;
    changed("DataField");
}

}  // namespace rt
