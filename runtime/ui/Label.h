/*
 * Holds a label's text, appearance and data binding names as private fields with a getter and
 * setter for each. The setters all go through setProperty, so no assignment bypasses the step that
 * tells the presenter. The same fields are listed again in kProperties, from which the class table
 * takes its design entries.
 */
#pragma once

#include <cstdint>

#include "runtime/core/Value.h"
#include "runtime/ui/RectControl.h"
#include "runtime/ui/TextStyle.h"

namespace rt {

// A text that the person reads and cannot edit; it never takes the focus.
class Label : public RectControl, public TextStyle {
  public:
    static ClassTable& Class();  // "Label"

    Label();

    String Text() const { return text_; }
    // The member pointer in the template argument picks the field, so a setter must name the same
    // field that its kProperties entry declares.
    void setText(const String& v) { setProperty<&Label::text_>(*this, v); }
    int32_t TextAlign() const { return textAlign_; }
    void setTextAlign(int32_t v) { setProperty<&Label::textAlign_>(*this, v); }
    Color TextColor() const { return textColor_; }
    void setTextColor(Color v) { setProperty<&Label::textColor_>(*this, v); }
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool v) { setProperty<&Label::multiLine_>(*this, v); }
    bool Selectable() const { return selectable_; }
    void setSelectable(bool v) { setProperty<&Label::selectable_>(*this, v); }
    bool Transparent() const { return transparent_; }
    void setTransparent(bool v) { setProperty<&Label::transparent_>(*this, v); }
    String DataSource() const { return dataSource_; }
    void setDataSource(const String& v) { setProperty<&Label::dataSource_>(*this, v); }
    String DataField() const { return dataField_; }
    void setDataField(const String& v) { setProperty<&Label::dataField_>(*this, v); }

    bool acceptsFocus_() const override { return false; }

  private:
    String text_;
    int32_t textAlign_ = 0;
    Color textColor_{};
    bool multiLine_ = false;
    bool selectable_ = false;
    bool transparent_ = false;
    // The label only stores these two names and reports their changes; it does no lookup with them
    // itself.
    String dataSource_;
    String dataField_;

  public:
    // Stands after the private fields because a static member's initializer can only name members
    // already declared. A new property needs its field above and an entry here.
    static constexpr std::tuple kProperties{
        declare(PropertyId::Text, "Text", &Label::text_),
        declare(PropertyId::TextAlign, "TextAlign", &Label::textAlign_),
        declare(PropertyId::TextColor, "TextColor", &Label::textColor_),
        declare(PropertyId::MultiLine, "MultiLine", &Label::multiLine_),
        declare(PropertyId::Selectable, "Selectable", &Label::selectable_),
        declare(PropertyId::Transparent, "Transparent", &Label::transparent_),
        declare(PropertyId::DataSource, "DataSource", &Label::dataSource_),
        declare(PropertyId::DataField, "DataField", &Label::dataField_),
    };
};

}  // namespace rt
