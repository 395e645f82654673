#pragma once

#include <cstdint>

#include "runtime/core/String.h"
#include "runtime/ui/Property.h"

namespace rt {

// The font settings that labels, text fields, buttons and list boxes share. TextSize is the
// design's number, taken as a pixel size; TextUnit is the one-byte FontUnits code (0 and 2 are
// both pixel sizes). A change is told to the presenter as a change of the control that this is
// part of.
class TextStyle {
  public:
    virtual ~TextStyle() = default;

    String TextFont() const { return textFont_; }
    void setTextFont(const String& v) { setProperty<&TextStyle::textFont_>(*this, v); }
    double TextSize() const { return textSize_; }
    void setTextSize(double v);  // negative counts as 0
    uint8_t TextUnit() const { return textUnit_; }
    void setTextUnit(uint8_t v) { setProperty<&TextStyle::textUnit_>(*this, v); }
    bool Bold() const { return bold_; }
    void setBold(bool v) { setProperty<&TextStyle::bold_>(*this, v); }
    bool Italic() const { return italic_; }
    void setItalic(bool v) { setProperty<&TextStyle::italic_>(*this, v); }
    bool Underline() const { return underline_; }
    void setUnderline(bool v) { setProperty<&TextStyle::underline_>(*this, v); }

  private:
    String textFont_ = "System";
    double textSize_ = 0;  // 0: the default size of the font
    uint8_t textUnit_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;

  public:
    // TextSize and TextUnit never stand in a design list: their types are not carried there.
    static constexpr std::tuple kProperties{
        declare(PropertyId::TextFont, "TextFont", &TextStyle::textFont_),
        declare(PropertyId::TextSize, "TextSize", &TextStyle::textSize_, &TextStyle::setTextSize),
        declare(PropertyId::TextUnit, "TextUnit", &TextStyle::textUnit_),
        declare(PropertyId::Bold, "Bold", &TextStyle::bold_),
        declare(PropertyId::Italic, "Italic", &TextStyle::italic_),
        declare(PropertyId::Underline, "Underline", &TextStyle::underline_),
    };
};

}  // namespace rt
