#include "ChartAccessible.h"

#include <QAccessible>
#include <algorithm>

#include "ChartReading.h"
#include "QtText.h"
#include "RMChartControl.h"
#include "SliceAccessible.h"

namespace {

// A change that brings many slices at once announces the first of them
// one by one; readers find the rest through the child count, which is
// always the current one. A count typed as a million would otherwise send
// a million messages to every listening reader.
constexpr int kAnnouncedNewSlices = 100;

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  if (auto* control = qobject_cast<RMChartControl*>(object)) return new ChartAccessible(control);
  return nullptr;
}

// The control's interface, only while a reader listens (asking for it
// otherwise would make one for nothing).
ChartAccessible* Listened(RMChartControl* control) {
  if (!control || !QAccessible::isActive()) return nullptr;
  return dynamic_cast<ChartAccessible*>(QAccessible::queryAccessibleInterface(control));
}

}  // namespace

ChartAccessible::ChartAccessible(RMChartControl* control)
    : QAccessibleWidget(control, QAccessible::Graphic) {}

ChartAccessible::~ChartAccessible() {
  for (QAccessible::Id id : slices_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

void ChartAccessible::Install() {
  static const bool installed = [] {
    QAccessible::installFactory(&MakeInterface);
    return true;
  }();
  (void)installed;
}

const ChartReading* ChartAccessible::Reading() const {
  return static_cast<const RMChartControl*>(widget())->Reading();
}

QString ChartAccessible::text(QAccessible::Text t) const {
  const ChartReading* reading = Reading();
  if (t == QAccessible::Name) {
    const QString title = reading ? FromCp1251(reading->ReadTitle()) : QString();
    // A chart without a title is still a chart to the reader.
    return title.isEmpty() ? QStringLiteral("Chart") : title;
  }
  if (t == QAccessible::Description) return reading ? FromCp1251(reading->ReadLook()) : QString();
  return QAccessibleWidget::text(t);
}

void* ChartAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int ChartAccessible::childCount() const {
  const ChartReading* reading = Reading();
  return reading ? std::max(0, reading->ReadableSlices()) : 0;
}

QAccessibleInterface* ChartAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  if (slices_.size() <= static_cast<size_t>(index)) slices_.resize(static_cast<size_t>(index) + 1, 0);
  QAccessible::Id& id = slices_[static_cast<size_t>(index)];
  if (id == 0) id = QAccessible::registerAccessibleInterface(new SliceAccessible(widget(), index));
  return QAccessible::accessibleInterface(id);
}

int ChartAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* slice = dynamic_cast<const SliceAccessible*>(child);
  if (!slice || slice->parent() != this) return -1;
  return slice->Index() < childCount() ? slice->Index() : -1;
}

QAccessibleInterface* ChartAccessible::childAt(int, int) const {
  // Every slice stands for the whole picture (SliceAccessible::rect): a
  // point in it is the chart's own.
  return nullptr;
}

QString ChartAccessible::imageDescription() const { return text(QAccessible::Description); }

QSize ChartAccessible::imageSize() const { return widget()->contentsRect().size(); }

QPoint ChartAccessible::imagePosition() const {
  return widget()->mapToGlobal(widget()->contentsRect().topLeft());
}

QString ChartAccessible::SliceName(int index) const {
  const ChartReading* reading = Reading();
  return reading ? FromCp1251(reading->ReadSlice(index)) : QString();
}

void ChartAccessible::DropSlicesFrom(int count) {
  while (slices_.size() > static_cast<size_t>(std::max(0, count))) {
    const QAccessible::Id id = slices_.back();
    slices_.pop_back();
    if (id == 0) continue;
    QAccessibleEvent gone(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(id);
  }
}

void ChartAccessible::SlicesChanged(int before) {
  const int now = childCount();
  DropSlicesFrom(now);
  // The slices that stay have new readings.
  for (size_t i = 0; i < slices_.size(); ++i) {
    if (slices_[i] == 0) continue;
    QAccessibleEvent renamed(QAccessible::accessibleInterface(slices_[i]), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
  const int announced = std::min(now, before + kAnnouncedNewSlices);
  for (int i = std::max(0, before); i < announced; ++i) {
    QAccessibleEvent made(child(i), QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
  }
}

void ChartAccessible::TellTitleChanged(RMChartControl* control) {
  if (ChartAccessible* chart = Listened(control)) {
    QAccessibleEvent event(chart, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void ChartAccessible::TellLookChanged(RMChartControl* control) {
  if (ChartAccessible* chart = Listened(control)) {
    QAccessibleEvent event(chart, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void ChartAccessible::TellSlicesChanged(RMChartControl* control, int before) {
  if (ChartAccessible* chart = Listened(control)) chart->SlicesChanged(before);
}
