#include "runtime/ui/Label.h"

#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& Label::Class() {
    static ClassTable& table = []() -> ClassTable& {
        ClassTable& t = RuntimeNewClass("Label", &RectControl::Class(),
                                        [] { return Ref<Object>(make<Label>()); });
        addPropertiesOnce(t, {
                                 propertyOf("Text", &Label::setText),
                                 propertyOf("TextAlign", &Label::setTextAlign),
                                 propertyOf("TextColor", &Label::setTextColor),
                                 propertyOf("MultiLine", &Label::setMultiLine),
                                 propertyOf("Selectable", &Label::setSelectable),
                                 propertyOf("Transparent", &Label::setTransparent),
                                 propertyOf("TextFont", &TextStyle::setTextFont),
                                 propertyOf("Bold", &TextStyle::setBold),
                                 propertyOf("Italic", &TextStyle::setItalic),
                                 propertyOf("Underline", &TextStyle::setUnderline),
                                 propertyOf("DataSource", &Label::setDataSource),
                                 propertyOf("DataField", &Label::setDataField),
                             });
        return t;
    }();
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
