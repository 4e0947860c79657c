#pragma once
// Draws a string table's cells, underlining the row under the mouse pointer
// when the table tracks its hot item.

#include <QStyledItemDelegate>

class StringTableDelegate : public QStyledItemDelegate {
 public:
  StringTableDelegate(bool hotUnderline, QObject* parent)
      : QStyledItemDelegate(parent), hotUnderline_(hotUnderline) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  bool hotUnderline_;
};
