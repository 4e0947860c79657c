#pragma once
// One slice of a chart as screen readers see it: an item of the chart's
// image whose name is the slice's reading ("Label1, 25, 25 %"). It has no
// widget of its own; it asks the chart's interface for its name each time,
// so the name follows every change of the slice.

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

class SliceAccessible : public QAccessibleInterface {
 public:
  SliceAccessible(QWidget* chartControl, int index);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  // A slice's texts are the chart's; a reader cannot change them.
  void setText(QAccessible::Text, const QString&) override {}
  // Where the slice lies inside the picture is the engine's; the reader
  // is given the whole chart.
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

  int Index() const { return index_; }

 private:
  QPointer<QWidget> control_;
  int index_;
};
