#pragma once

#include <cstdint>

#include "runtime/core/Value.h"
#include "runtime/ui/RectControl.h"
#include "runtime/ui/TextStyle.h"

namespace rt {

// An editable text. Setting Text from code raises TextChange at once, inside the setter, on every
// assignment, whether or not the text differs; a person's edit raises it once per edit.
class TextEdit : public RectControl, public TextStyle {
  public:
    static constexpr int32_t kEnableMenuItems = 15;
    static constexpr int32_t kGotFocus = 16;
    static constexpr int32_t kLostFocus = 17;
    static constexpr int32_t kMouseDown = 18;
    static constexpr int32_t kMouseUp = 19;
    static constexpr int32_t kSelChange = 20;
    static constexpr int32_t kTextChange = 21;
    static constexpr int32_t kValidationError = 22;

    static ClassTable& Class();  // "TextEdit"

    TextEdit();

    String Text() const { return text_; }
    void setText(const String& v);
    bool Border() const { return border_; }
    void setBorder(bool v) { setProperty<&TextEdit::border_>(*this, v); }
    bool Password() const { return password_; }
    void setPassword(bool v) { setProperty<&TextEdit::password_>(*this, v); }
    bool UseFocusRing() const { return useFocusRing_; }
    void setUseFocusRing(bool v) { setProperty<&TextEdit::useFocusRing_>(*this, v); }
    Color TextColor() const { return textColor_; }
    void setTextColor(Color v) { setProperty<&TextEdit::textColor_>(*this, v); }
    Color BackColor() const { return backColor_; }
    void setBackColor(Color v) { setProperty<&TextEdit::backColor_>(*this, v); }
    String Format() const { return format_; }
    void setFormat(const String& v) { setProperty<&TextEdit::format_>(*this, v); }
    String CueText() const { return cueText_; }
    void setCueText(const String& v) { setProperty<&TextEdit::cueText_>(*this, v); }
    String Mask() const { return mask_; }
    void setMask(const String& v) { setProperty<&TextEdit::mask_>(*this, v); }
    // Read-only text can still be set from code; a person's edits are refused.
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool v) { setProperty<&TextEdit::readOnly_>(*this, v); }
    // The most characters a person may enter; 0: no limit. Text set from code is not cut.
    int32_t LimitText() const { return limitText_; }
    void setLimitText(int32_t v);
    bool AcceptTabs() const { return acceptTabs_; }
    void setAcceptTabs(bool v) { setProperty<&TextEdit::acceptTabs_>(*this, v); }
    int32_t Alignment() const { return alignment_; }
    void setAlignment(int32_t v) { setProperty<&TextEdit::alignment_>(*this, v); }
    bool AutomaticallyCheckSpelling() const { return automaticallyCheckSpelling_; }
    void setAutomaticallyCheckSpelling(bool v) {
        setProperty<&TextEdit::automaticallyCheckSpelling_>(*this, v);
    }
    String DataSource() const { return dataSource_; }
    void setDataSource(const String& v) { setProperty<&TextEdit::dataSource_>(*this, v); }
    String DataField() const { return dataField_; }
    void setDataField(const String& v) { setProperty<&TextEdit::dataField_>(*this, v); }

    // The person changed the text to `newText` (the whole new text, as after typing, pasting or
    // deleting): stores it and raises TextChange once, through the event loop. Refused (false)
    // when the field is read-only, hidden, disabled, in a closed window, or the text is longer
    // than LimitText; the presenter then restores the model's text.
    bool userEdit(const String& newText);

    int32_t gotFocusEvent_() const override { return kGotFocus; }
    int32_t lostFocusEvent_() const override { return kLostFocus; }

  private:
    String text_;
    bool border_ = true;
    bool password_ = false;
    bool useFocusRing_ = true;
    Color textColor_{};
    Color backColor_{255, 255, 255};
    String format_;
    String cueText_;
    String mask_;
    bool readOnly_ = false;
    int32_t limitText_ = 0;
    bool acceptTabs_ = false;
    int32_t alignment_ = 0;
    bool automaticallyCheckSpelling_ = false;
    String dataSource_;
    String dataField_;

  public:
    static constexpr std::tuple kProperties{
        declare(PropertyId::Border, "Border", &TextEdit::border_),
        declare(PropertyId::Password, "Password", &TextEdit::password_),
        declare(PropertyId::UseFocusRing, "UseFocusRing", &TextEdit::useFocusRing_),
        declare(PropertyId::TextColor, "TextColor", &TextEdit::textColor_),
        declare(PropertyId::BackColor, "BackColor", &TextEdit::backColor_),
        declare(PropertyId::Format, "Format", &TextEdit::format_),
        declare(PropertyId::CueText, "CueText", &TextEdit::cueText_),
        declare(PropertyId::Text, "Text", &TextEdit::text_, &TextEdit::setText),
        declare(PropertyId::Mask, "Mask", &TextEdit::mask_),
        declare(PropertyId::ReadOnly, "ReadOnly", &TextEdit::readOnly_),
        declare(PropertyId::LimitText, "LimitText", &TextEdit::limitText_, &TextEdit::setLimitText),
        declare(PropertyId::AcceptTabs, "AcceptTabs", &TextEdit::acceptTabs_),
        declare(PropertyId::Alignment, "Alignment", &TextEdit::alignment_),
        declare(PropertyId::AutomaticallyCheckSpelling, "AutomaticallyCheckSpelling",
                &TextEdit::automaticallyCheckSpelling_),
        declare(PropertyId::DataSource, "DataSource", &TextEdit::dataSource_),
        declare(PropertyId::DataField, "DataField", &TextEdit::dataField_),
    };
};

}  // namespace rt
