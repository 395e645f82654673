#pragma once

#include <cstdint>

#include "runtime/core/Value.h"
#include "runtime/ui/RectControl.h"

namespace rt {

class Picture;

// A drawing surface; the system uses it to show a picture (its backdrop) and to catch a key and
// a double-click.
class Canvas : public RectControl {
  public:
    static constexpr int32_t kActivate = 15;
    static constexpr int32_t kDeactivate = 16;
    static constexpr int32_t kDoubleClick = 17;
    static constexpr int32_t kEnableMenuItems = 18;
    static constexpr int32_t kGotFocus = 19;
    static constexpr int32_t kLostFocus = 20;
    static constexpr int32_t kMouseDown = 21;
    static constexpr int32_t kMouseDrag = 22;
    static constexpr int32_t kMouseUp = 23;
    static constexpr int32_t kPaint = 24;

    static ClassTable& Class();  // "Canvas"

    Canvas();
    ~Canvas() override;

    // The picture drawn behind everything; nil: none (a picture that failed to open is nil).
    Ref<Picture> Backdrop() const;
    void setBackdrop(const Ref<Picture>& v);

    bool UseFocusRing() const { return useFocusRing_; }
    void setUseFocusRing(bool v) { setProperty<&Canvas::useFocusRing_>(*this, v); }
    bool AcceptFocus() const { return acceptFocus_; }
    void setAcceptFocus(bool v) { setProperty<&Canvas::acceptFocus_>(*this, v); }
    bool AcceptTabs() const { return acceptTabs_; }
    void setAcceptTabs(bool v) { setProperty<&Canvas::acceptTabs_>(*this, v); }
    bool DoubleBuffer() const { return doubleBuffer_; }
    void setDoubleBuffer(bool v) { setProperty<&Canvas::doubleBuffer_>(*this, v); }
    bool EraseBackground() const { return eraseBackground_; }
    void setEraseBackground(bool v) { setProperty<&Canvas::eraseBackground_>(*this, v); }

    // The person double-clicked at (x, y) in the canvas: raises DoubleClick with the two values.
    void userDoubleClick(int32_t x, int32_t y);
    // The person pressed a key while the canvas had the focus: raises KeyDown with the key and
    // gives back the handler's Boolean (False when no handler or it raised).
    bool userKeyDown(const String& key);

    int32_t gotFocusEvent_() const override { return kGotFocus; }
    int32_t lostFocusEvent_() const override { return kLostFocus; }

  private:
    Ref<Picture> backdrop_;
    bool useFocusRing_ = true;
    bool acceptFocus_ = false;
    bool acceptTabs_ = false;
    bool doubleBuffer_ = false;
    bool eraseBackground_ = true;

  public:
    // Backdrop never stands in a design list: a picture is set by a call of its own.
    static constexpr std::tuple kProperties{
        declare(PropertyId::Backdrop, "Backdrop", &Canvas::backdrop_),
        declare(PropertyId::UseFocusRing, "UseFocusRing", &Canvas::useFocusRing_),
        declare(PropertyId::AcceptFocus, "AcceptFocus", &Canvas::acceptFocus_),
        declare(PropertyId::AcceptTabs, "AcceptTabs", &Canvas::acceptTabs_),
        declare(PropertyId::DoubleBuffer, "DoubleBuffer", &Canvas::doubleBuffer_),
        declare(PropertyId::EraseBackground, "EraseBackground", &Canvas::eraseBackground_),
    };
};

}  // namespace rt
