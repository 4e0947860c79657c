/*
 * Adds the hover underline to a cell's font after the base class has filled the style option.
 */
#include "StringTableDelegate.h"

void StringTableDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (hotUnderline_ && (option->state & QStyle::State_MouseOver)) option->font.setUnderline(true);
}
