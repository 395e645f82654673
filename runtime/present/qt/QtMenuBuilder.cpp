#include "runtime/present/qt/QtMenuBuilder.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/present/qt/QtWindowView.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/RectControl.h"

namespace rt::present {

namespace {

// The widget of the control that has the model's focus in `window`, when it can take an edit.
QWidget* FocusedControlWidget(const QtWindowView* window, const QtPresenter& presenter) {
    if (!window)
        return nullptr;
    Ref<RectControl> focus = window->window().Focus();
    QWidget* widget = focus ? presenter.widgetOf(*focus) : nullptr;
    return widget && widget->isVisible() && widget->isEnabled() ? widget : nullptr;
}

void AddItem(QWidget& container, const Ref<MenuItem>& model, QtPresenter& presenter,
             QtWindowView& window) {
    auto* action = new QAction(look::ToQString(model->Text()), &container);
    action->setShortcut(QtMenuBuilder::Shortcut(look::ToQString(model->KeyboardShortcut())));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(model->Enabled());
    QPointer<QtWindowView> owner(&window);
    QObject::connect(action, &QAction::triggered, action, [&presenter, model, owner] {
        // The model's focus, not Qt's: while a menu is open the menu bar or the popup holds Qt's.
        presenter.userChoose(model, FocusedControlWidget(owner.data(), presenter));
    });
    container.addAction(action);
}

// Escape in a menu opened from the menu bar closes the menu, and Qt then leaves the bar holding
// the keys, its menu title lit, until a second Escape; the focused control seems dead meanwhile.
// Once the menu has closed, the bar is sent that second Escape, by which it gives the keys back to
// the widget that had them; and where the model has moved its focus meanwhile, the keys go there.
class MenuEscape : public QObject {
  public:
    MenuEscape(QMenuBar& bar, QtWindowView& window, QtPresenter& presenter)
        : QObject(&bar), bar_(&bar), window_(&window), presenter_(presenter) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                // After the menu has handled the key: it is the menu that hands the bar the keys.
                QMetaObject::invokeMethod(
                    this, [this] { leaveBar(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void leaveBar() {
        // A submenu's Escape leaves its parent menu open; only the last one leaves the bar.
        if (!bar_ || !bar_->hasFocus() || QApplication::activePopupWidget())
            return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar_, &escape);
        if (QWidget* focused = FocusedControlWidget(window_.data(), presenter_);
            focused && !focused->hasFocus())
            focused->setFocus(Qt::OtherFocusReason);
    }

    QPointer<QMenuBar> bar_;
    QPointer<QtWindowView> window_;
    QtPresenter& presenter_;
};

}  // namespace

void QtMenuBuilder::Fill(QMenuBar& menuBar, const MenuItem& bar, QtPresenter& presenter,
                         QtWindowView& window) {
    auto* keys = new MenuEscape(menuBar, window, presenter);  // owned by the bar
    for (const Ref<MenuItem>& entry : bar.children()) {
        if (entry->isSeparator()) {
            menuBar.addSeparator();
        } else if (entry->Count() == 0) {
            AddItem(menuBar, entry, presenter, window);
        } else {
            QMenu* menu = menuBar.addMenu(look::ToQString(entry->Text()));
            menu->setEnabled(entry->Enabled());
            FillMenu(*menu, *entry, presenter, window, *keys);
        }
    }
}

void QtMenuBuilder::FillMenu(QMenu& menu, const MenuItem& model, QtPresenter& presenter,
                             QtWindowView& window, QObject& keys) {
    menu.installEventFilter(&keys);
    for (const Ref<MenuItem>& entry : model.children()) {
        if (entry->isSeparator()) {
            menu.addSeparator();
        } else if (entry->Count() == 0) {
            AddItem(menu, entry, presenter, window);
        } else {
            QMenu* sub = menu.addMenu(look::ToQString(entry->Text()));
            sub->setEnabled(entry->Enabled());
            FillMenu(*sub, *entry, presenter, window, keys);
        }
    }
}

QKeySequence QtMenuBuilder::Shortcut(const QString& design) {
    QString text = design.trimmed();
    if (text.isEmpty())
        return QKeySequence();
    text.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    text.replace(QLatin1String("Command+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    text.replace(QLatin1String("Option+"), QLatin1String("Alt+"), Qt::CaseInsensitive);
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

QtMenuBuilder::EditCommand QtMenuBuilder::EditCommandOf(const MenuItem& item) {
    const QString name = look::ToQString(item.Name());
    struct Standard {
        const char* name;
        const char* shortcut;
        EditCommand command;
    };
    static constexpr Standard kStandard[] = {
        {"EditUndo", "Ctrl+Z", EditCommand::Undo},
        {"EditCut", "Ctrl+X", EditCommand::Cut},
        {"EditCopy", "Ctrl+C", EditCommand::Copy},
        {"EditPaste", "Ctrl+V", EditCommand::Paste},
        {"EditClear", nullptr, EditCommand::Clear},
        {"EditSelectAll", "Ctrl+A", EditCommand::SelectAll},
    };
    for (const Standard& s : kStandard)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return s.command;
    const QKeySequence shortcut = Shortcut(look::ToQString(item.KeyboardShortcut()));
    for (const Standard& s : kStandard)
        if (s.shortcut && !shortcut.isEmpty() &&
            shortcut == QKeySequence(QLatin1String(s.shortcut)))
            return s.command;
    return EditCommand::None;
}

void QtMenuBuilder::Perform(EditCommand command, QLineEdit& field) {
    switch (command) {
        case EditCommand::Undo:
            field.undo();
            break;
        case EditCommand::Cut:
            field.cut();
            break;
        case EditCommand::Copy:
            field.copy();
            break;
        case EditCommand::Paste:
            field.paste();
            break;
        case EditCommand::Clear:
            if (field.hasSelectedText())
                field.del();
            break;
        case EditCommand::SelectAll:
            field.selectAll();
            break;
        case EditCommand::None:
            break;
    }
}

}  // namespace rt::present
