#pragma once
// What screen readers see of a chart host's control: an image named by the
// chart's title, described by its look, with one child per slice
// (SliceAccessible) named "Label1, 25, 25 %". The texts are read from the
// control's ChartReading whenever a reader asks, so they are always the
// chart's current ones; the host tells of each change (the Tell functions),
// so that readers listening for changes hear of them.

#include <QAccessibleWidget>
#include <vector>

class ChartReading;
class RMChartControl;

class ChartAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
 public:
  explicit ChartAccessible(RMChartControl* control);
  ~ChartAccessible() override;

  // Makes Qt describe every chart host's control by this class. Once per
  // program; harmless where no screen reader is listening.
  static void Install();

  // What the host tells after a change: a new title, a new look, slices
  // replaced (`before` is how many there were).
  static void TellTitleChanged(RMChartControl* control);
  static void TellLookChanged(RMChartControl* control);
  static void TellSlicesChanged(RMChartControl* control, int before);

  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  QString imageDescription() const override;
  QSize imageSize() const override;
  QPoint imagePosition() const override;

  // The reading of slice `index`, for the slice's own interface.
  QString SliceName(int index) const;

 private:
  const ChartReading* Reading() const;
  // The slices' interfaces past `count` go, each told to the readers.
  void DropSlicesFrom(int count);
  void SlicesChanged(int before);

  // The slices' interfaces, made when a reader first asks for them (0: not yet).
  mutable std::vector<QAccessible::Id> slices_;
};
