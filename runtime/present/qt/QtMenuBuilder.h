#pragma once

#include <QKeySequence>
#include <QString>

class QLineEdit;
class QMenu;
class QMenuBar;

namespace rt {
class MenuItem;
}

namespace rt::present {

class QtPresenter;
class QtWindowView;

// Builds a window's QMenuBar from the model's menu tree, and carries out the standard Edit items on
// the focused text field.
class QtMenuBuilder {
  public:
    enum class EditCommand { None, Undo, Cut, Copy, Paste, Clear, SelectAll };

    // One menu per child of `bar`: "&" marks the access key, a text of "-" is a separator, and a
    // "Cmd+" shortcut is a Ctrl+ shortcut. Choosing an item reports it to the presenter together
    // with the widget of the control that has the model's focus in `window`. Escape in a menu
    // closes it and leaves the menu bar at once: the keys go back to the focused control.
    static void Fill(QMenuBar& menuBar, const MenuItem& bar, QtPresenter& presenter,
                     QtWindowView& window);

    // "Cmd+Q" -> Ctrl+Q, "Option+" -> Alt+; an empty text is no shortcut.
    static QKeySequence Shortcut(const QString& design);

    // The standard edit action of an item, by its name (EditCut, ...) or else its shortcut.
    static EditCommand EditCommandOf(const MenuItem& item);
    // Does the edit on the text field as a person's edit (Qt reports it as textEdited).
    static void Perform(EditCommand command, QLineEdit& field);

  private:
    static void FillMenu(QMenu& menu, const MenuItem& model, QtPresenter& presenter,
                         QtWindowView& window, QObject& keys);
};

}  // namespace rt::present
