#include "runtime/present/qt/QtButtonView.h"

#include <QKeyEvent>

#include "runtime/present/qt/QtPresenter.h"
#include "runtime/ui/Button.h"

namespace rt::present {

QtButtonView::QtButtonView(QtPresenter& presenter, Button& button, QWidget* parent)
    : QPushButton(parent), QtControlView(presenter, button) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        Ref<RectControl> keep(&control());
        static_cast<Button&>(control()).userPress();
        presenter_.settle();
    });
}

bool QtButtonView::event(QEvent* event) {
    if (handleTabKey(event))
        return true;
    return QPushButton::event(event);
}

void QtButtonView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace rt::present
