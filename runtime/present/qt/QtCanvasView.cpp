/*
 * Paints a canvas's backdrop and passes double-clicks and typed text from Qt to the model.
 * Property changes flow the other way: a new backdrop only schedules a repaint, and paintEvent
 * then reads the picture from the model. Each input handler holds the control, calls the model,
 * and lets the presenter settle before it returns.
 */
#include "runtime/present/qt/QtCanvasView.h"

#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "runtime/media/Picture.h"
#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/ui/Canvas.h"

namespace rt::present {

QtCanvasView::QtCanvasView(QtPresenter& presenter, Canvas& canvas, QWidget* parent)
    : QWidget(parent), QtControlView(presenter, canvas) {}

Canvas& QtCanvasView::canvas() const {
    return static_cast<Canvas&>(control());
}

bool QtCanvasView::applyOwn(PropertyId property) {
    switch (property) {
        case PropertyId::Backdrop:
            update();
            break;
        case PropertyId::AcceptFocus:
            setFocusPolicy(canvas().AcceptFocus() ? Qt::StrongFocus : Qt::NoFocus);
            break;
        case PropertyId::UseFocusRing:
        case PropertyId::AcceptTabs:
        case PropertyId::DoubleBuffer:
        case PropertyId::EraseBackground:
            // Qt always double-buffers; the canvas never paints a background of its own.
            break;
        default:
            return false;
    }
    return true;
}

void QtCanvasView::applyAllOwn() {
    setFocusPolicy(canvas().AcceptFocus() ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

bool QtCanvasView::event(QEvent* event) {
    // A canvas that takes no focus leaves Tab to Qt's default handling.
    if (focusPolicy() != Qt::NoFocus && handleTabKey(event))
        return true;
    return QWidget::event(event);
}

void QtCanvasView::paintEvent(QPaintEvent* /*event*/) {
    Ref<Picture> backdrop = canvas().Backdrop();
    // Without a backdrop nothing is drawn, so what lies behind the canvas stays visible.
    if (!backdrop)
        return;
    // The image reads the picture's own pixels, which `backdrop` keeps alive while it paints.
    const PixelBuffer& pixels = backdrop->pixels();
    // This QImage constructor wraps the memory without copying it, and needs the stride because
    // rows may be longer than their visible pixels. RGB32 ignores the alpha byte; the other format
    // expects colours already multiplied by alpha.
    const QImage image(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width,
                       pixels.height, pixels.strideBytes(),
                       pixels.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image);
}

void QtCanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    Ref<RectControl> keep(&control());
    const QPoint at = event->position().toPoint();
    canvas().userDoubleClick(at.x(), at.y());
    presenter_.settle();
}

void QtCanvasView::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Keys that produce no text, such as Shift alone or the arrows, never reach the model.
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    Ref<RectControl> keep(&control());
    const bool handled = canvas().userKeyDown(look::FromQString(text));
    presenter_.settle();
    // An ignored key goes on to the parent widget, so a key that the canvas does not use can still
    // act there.
    handled ? event->accept() : event->ignore();
}

void QtCanvasView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    reportFocusIn(event);
}

}  // namespace rt::present
