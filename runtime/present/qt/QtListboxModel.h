#pragma once

#include <QAbstractTableModel>

namespace rt {
class Listbox;
}

namespace rt::present {

// The rows of a runtime list box as a Qt table model. Cells are read from the list whenever Qt asks
// for them, so the model holds no copy of the rows: it keeps only the numbers of rows and columns
// that the views have been told of, and the list's owner tells it when they change. Until then a
// cell that the list no longer has reads as empty.
class QtListboxModel : public QAbstractTableModel {
  public:
    explicit QtListboxModel(const Listbox& list);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Takes the list's rows: with `replaced` every row anew, otherwise the rows added at the end.
    void takeRows(bool replaced);
    // The list's column count (at least 1).
    void takeColumns();
    // The texts of rows `first` to `last` changed.
    void cellsChanged(int first, int last);
    void headingsChanged();

  private:
    const Listbox& list_;
    int rows_ = 0;
    int columns_ = 1;
};

}  // namespace rt::present
