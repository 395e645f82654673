/*
 * Holds the state of a bevel button as plain fields, each reachable by two routes: typed getters
 * and setters for code, and the kProperties table, which Class() turns into design entries. The
 * setters go through setProperty instead of assigning directly. Presses and the Action event come
 * from Button, which learns this class's event number from the constructor.
 */
#pragma once

#include <cstdint>

#include "runtime/core/Value.h"
#include "runtime/ui/Button.h"

namespace rt {

// A button with a caption, an optional background colour and style codes.
class BevelButton : public Button {
  public:
    // Event numbers belong to the class: GotFocus is 18 here but 19 in Canvas, so code that
    // handles several kinds of control must not share them.
    static constexpr int32_t kMouseUp = 15;
    static constexpr int32_t kMouseDown = 16;
    // The constructor passes this number to Button, whose Push() raises it.
    static constexpr int32_t kAction = 17;
    static constexpr int32_t kGotFocus = 18;
    static constexpr int32_t kLostFocus = 19;

    // The constructor also sets this table on the object, so a button made directly in code has
    // the same class as one made by the factory.
    static ClassTable& Class();  // "BevelButton"

    BevelButton();

    int32_t CaptionAlign() const { return captionAlign_; }
    // The field is a template argument, so the setter is tied to its member at compile time. A new
    // property needs its field, this pair of accessors and a row in kProperties.
    void setCaptionAlign(int32_t v) { setProperty<&BevelButton::captionAlign_>(*this, v); }
    int32_t CaptionPlacement() const { return captionPlacement_; }
    void setCaptionPlacement(int32_t v) { setProperty<&BevelButton::captionPlacement_>(*this, v); }
    int32_t CaptionDelta() const { return captionDelta_; }
    void setCaptionDelta(int32_t v) { setProperty<&BevelButton::captionDelta_>(*this, v); }
    int32_t IconAlign() const { return iconAlign_; }
    void setIconAlign(int32_t v) { setProperty<&BevelButton::iconAlign_>(*this, v); }
    int32_t IconDX() const { return iconDX_; }
    void setIconDX(int32_t v) { setProperty<&BevelButton::iconDX_>(*this, v); }
    int32_t IconDY() const { return iconDY_; }
    void setIconDY(int32_t v) { setProperty<&BevelButton::iconDY_>(*this, v); }
    int32_t Bevel() const { return bevel_; }
    void setBevel(int32_t v) { setProperty<&BevelButton::bevel_>(*this, v); }
    int32_t HasMenu() const { return hasMenu_; }
    void setHasMenu(int32_t v) { setProperty<&BevelButton::hasMenu_>(*this, v); }
    // Kept apart from the colour: setBackColor names only backColor_, so giving a colour does not
    // by itself turn this flag on.
    bool HasBackColor() const { return hasBackColor_; }
    void setHasBackColor(bool v) { setProperty<&BevelButton::hasBackColor_>(*this, v); }
    Color BackColor() const { return backColor_; }
    void setBackColor(Color v) { setProperty<&BevelButton::backColor_>(*this, v); }
    Color TextColor() const { return textColor_; }
    void setTextColor(Color v) { setProperty<&BevelButton::textColor_>(*this, v); }
    // Inside this class the name Value means this method; the type of that name has to be written
    // rt::Value here.
    bool Value() const { return value_; }
    void setValue(bool v) { setProperty<&BevelButton::value_>(*this, v); }
    int32_t MenuValue() const { return menuValue_; }
    void setMenuValue(int32_t v) { setProperty<&BevelButton::menuValue_>(*this, v); }
    int32_t ButtonType() const { return buttonType_; }
    void setButtonType(int32_t v) { setProperty<&BevelButton::buttonType_>(*this, v); }
    bool AcceptFocus() const { return acceptFocus_; }
    void setAcceptFocus(bool v) { setProperty<&BevelButton::acceptFocus_>(*this, v); }

    // The two focus events are supplied through virtual functions, so that code working on a
    // RectControl gets this class's numbers.
    int32_t gotFocusEvent_() const override { return kGotFocus; }
    int32_t lostFocusEvent_() const override { return kLostFocus; }

  private:
    // These initial values hold for a button on which nothing has been set; captionAlign_,
    // captionPlacement_ and acceptFocus_ are the ones that do not start at zero or false.
    int32_t captionAlign_ = 3;
    int32_t captionPlacement_ = 1;
    int32_t captionDelta_ = 0;
    int32_t iconAlign_ = 0;
    int32_t iconDX_ = 0;
    int32_t iconDY_ = 0;
    int32_t bevel_ = 0;
    int32_t hasMenu_ = 0;
    bool hasBackColor_ = false;
    Color backColor_{};
    Color textColor_{};
    bool value_ = false;
    int32_t menuValue_ = 0;
    int32_t buttonType_ = 0;
    bool acceptFocus_ = true;

  public:
    // Stands after the fields because a static member's initializer can only name members declared
    // before it. It is public so that Class() and other code can read it, although the fields it
    // points to are private.
    static constexpr std::tuple kProperties{
        declare(PropertyId::CaptionAlign, "CaptionAlign", &BevelButton::captionAlign_),
        declare(PropertyId::CaptionPlacement, "CaptionPlacement", &BevelButton::captionPlacement_),
        declare(PropertyId::CaptionDelta, "CaptionDelta", &BevelButton::captionDelta_),
        declare(PropertyId::IconAlign, "IconAlign", &BevelButton::iconAlign_),
        declare(PropertyId::IconDX, "IconDX", &BevelButton::iconDX_),
        declare(PropertyId::IconDY, "IconDY", &BevelButton::iconDY_),
        declare(PropertyId::Bevel, "Bevel", &BevelButton::bevel_),
        declare(PropertyId::HasMenu, "HasMenu", &BevelButton::hasMenu_),
        declare(PropertyId::HasBackColor, "HasBackColor", &BevelButton::hasBackColor_),
        declare(PropertyId::BackColor, "BackColor", &BevelButton::backColor_),
        declare(PropertyId::TextColor, "TextColor", &BevelButton::textColor_),
        declare(PropertyId::Value, "Value", &BevelButton::value_),
        declare(PropertyId::MenuValue, "MenuValue", &BevelButton::menuValue_),
        declare(PropertyId::ButtonType, "ButtonType", &BevelButton::buttonType_),
        declare(PropertyId::AcceptFocus, "AcceptFocus", &BevelButton::acceptFocus_),
    };
};

}  // namespace rt
