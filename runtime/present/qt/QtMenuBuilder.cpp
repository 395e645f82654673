#include "runtime/present/qt/QtMenuBuilder.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/ui/MenuItem.h"

namespace rt::present {

namespace {

void AddItem(QWidget& container, const Ref<MenuItem>& model, QtPresenter& presenter,
             QWidget& window) {
    auto* action = new QAction(look::ToQString(model->Text()), &container);
    action->setShortcut(QtMenuBuilder::Shortcut(look::ToQString(model->KeyboardShortcut())));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(model->Enabled());
    QPointer<QWidget> owner(&window);
    QObject::connect(action, &QAction::triggered, action, [&presenter, model, owner] {
        // The focus of the window the menu belongs to: a popup menu may hold Qt's focus itself.
        presenter.userChoose(model, owner ? owner->focusWidget() : nullptr);
    });
    container.addAction(action);
}

}  // namespace

void QtMenuBuilder::Fill(QMenuBar& menuBar, const MenuItem& bar, QtPresenter& presenter,
                         QWidget& window) {
    for (const Ref<MenuItem>& entry : bar.children()) {
        if (entry->isSeparator()) {
            menuBar.addSeparator();
        } else if (entry->Count() == 0) {
            AddItem(menuBar, entry, presenter, window);
        } else {
            QMenu* menu = menuBar.addMenu(look::ToQString(entry->Text()));
            menu->setEnabled(entry->Enabled());
            FillMenu(*menu, *entry, presenter, window);
        }
    }
}

void QtMenuBuilder::FillMenu(QMenu& menu, const MenuItem& model, QtPresenter& presenter,
                             QWidget& window) {
    for (const Ref<MenuItem>& entry : model.children()) {
        if (entry->isSeparator()) {
            menu.addSeparator();
        } else if (entry->Count() == 0) {
            AddItem(menu, entry, presenter, window);
        } else {
            QMenu* sub = menu.addMenu(look::ToQString(entry->Text()));
            sub->setEnabled(entry->Enabled());
            FillMenu(*sub, *entry, presenter, window);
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
