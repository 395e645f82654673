#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/String.h"

namespace rt {

// The font settings that labels, text fields, buttons and list boxes share. TextSize is the
// design's number, taken as a pixel size; TextUnit is the one-byte FontUnits code (0 and 2 are
// both pixel sizes).
class TextStyle {
  public:
    virtual ~TextStyle() = default;

    String TextFont() const { return textFont_; }
    void setTextFont(const String& v);
    double TextSize() const { return textSize_; }
    void setTextSize(double v);
    uint8_t TextUnit() const { return textUnit_; }
    void setTextUnit(uint8_t v);
    bool Bold() const { return bold_; }
    void setBold(bool v);
    bool Italic() const { return italic_; }
    void setItalic(bool v);
    bool Underline() const { return underline_; }
    void setUnderline(bool v);

  protected:
    virtual void textStyleChanged(std::string_view property) = 0;

  private:
    String textFont_ = "System";
    double textSize_ = 0;  // 0: the default size of the font
    uint8_t textUnit_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

}  // namespace rt
