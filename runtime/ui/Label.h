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
    void setText(const String& v);
    int32_t TextAlign() const { return textAlign_; }
    void setTextAlign(int32_t v);
    Color TextColor() const { return textColor_; }
    void setTextColor(Color v);
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool v);
    bool Selectable() const { return selectable_; }
    void setSelectable(bool v);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool v);
    String DataSource() const { return dataSource_; }
    void setDataSource(const String& v);
    String DataField() const { return dataField_; }
    void setDataField(const String& v);

    bool acceptsFocus_() const override { return false; }

  protected:
    void textStyleChanged(std::string_view property) override { changed(property); }

  private:
    String text_;
    int32_t textAlign_ = 0;
    Color textColor_{};
    bool multiLine_ = false;
    bool selectable_ = false;
    bool transparent_ = false;
    String dataSource_;
    String dataField_;
};

}  // namespace rt
