#pragma once

#include <QKeySequence>
#include <QString>

class QLineEdit;
class QMenu;
class QMenuBar;
class QWidget;

namespace rt {
class MenuItem;
}

namespace rt::present {

class QtPresenter;

// Builds a window's QMenuBar from the model's menu tree, and carries out the standard Edit items on
// the focused text field.
class QtMenuBuilder {
  public:
    enum class EditCommand { None, Undo, Cut, Copy, Paste, Clear, SelectAll };

    // One menu per child of `bar`: "&" marks the access key, a text of "-" is a separator, and a
    // "Cmd+" shortcut is a Ctrl+ shortcut. Choosing an item reports it to the presenter together
    // with the widget of `window` that had the focus.
    static void Fill(QMenuBar& menuBar, const MenuItem& bar, QtPresenter& presenter,
                     QWidget& window);

    // "Cmd+Q" -> Ctrl+Q, "Option+" -> Alt+; an empty text is no shortcut.
    static QKeySequence Shortcut(const QString& design);

    // The standard edit action of an item, by its name (EditCut, ...) or else its shortcut.
    static EditCommand EditCommandOf(const MenuItem& item);
    // Does the edit on the text field as a person's edit (Qt reports it as textEdited).
    static void Perform(EditCommand command, QLineEdit& field);

  private:
    static void FillMenu(QMenu& menu, const MenuItem& model, QtPresenter& presenter,
                         QWidget& window);
};

}  // namespace rt::present
