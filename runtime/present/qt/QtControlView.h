#pragma once

#include "runtime/core/Object.h"
#include "runtime/ui/PropertyId.h"
#include "runtime/ui/RectControl.h"

class QEvent;
class QFocusEvent;
class QWidget;

namespace rt::present {

class QtPresenter;

// Marks the window of `widget` as one whose focus the keyboard has moved, so that the style draws
// the focused control's focus mark (a button has no other sign of the focus).
void MarkKeyboardFocus(QWidget& widget);

// What every widget that mirrors a visual control shares: the control it shows, the properties of
// RectControl (place, size, visibility, enabling) and the rules of input that are the same for all
// of them. Concrete views derive from a Qt widget class and from this.
class QtControlView {
  public:
    QtControlView(QtPresenter& presenter, RectControl& control);
    virtual ~QtControlView();
    QtControlView(const QtControlView&) = delete;
    QtControlView& operator=(const QtControlView&) = delete;

    virtual QWidget& widget() = 0;
    RectControl& control() const { return *control_; }

    // Mirrors the model's current value of `property`. Nothing happens before
    // the first applyAll: a window being built sets many properties one by one, and its widgets
    // take the final values at once when it is first shown.
    void apply(PropertyId property);
    // Mirrors every property, the place and size included.
    void applyAll();
    // Mirrors every property but the place and size, which the caller sets.
    void applyAllButPlace();

  protected:
    // The class's own properties; false when `property` is not one of them.
    virtual bool applyOwn(PropertyId property) = 0;
    virtual void applyAllOwn() = 0;

    // Tab and Shift+Tab move the focus in the model's tab order; Qt's own focus chain is never
    // used, so a focus move that Qt makes by itself cannot reach the model. True when consumed.
    bool handleTabKey(QEvent* event);
    // A click that gave the widget the focus is the person's focus move; other reasons (the
    // window becoming active, the program's own SetFocus mirrored) are not.
    void reportFocusIn(const QFocusEvent* event);
    // A click on a widget that Qt already treats as focused while the model does not.
    void reportClickWhileFocused();

    QtPresenter& presenter_;

  private:
    Ref<RectControl> control_;
    bool mirrored_ = false;
};

}  // namespace rt::present
