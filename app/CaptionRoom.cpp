#include "CaptionRoom.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace {
// Title bars of the common window managers: a button is about as wide as
// the bar is high; five of them cover the icon, minimise, maximise, close
// and a spare one (shade, help), and the padding at both ends of the label.
constexpr int kButtons = 5;
constexpr int kSmallestButton = 22;
constexpr int kBarPadding = 8;
constexpr int kLabelPadding = 16;
}  // namespace

int WidthForWholeCaption(const QString& caption) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);  // title bars mostly draw their caption bold
  const QFontMetrics metrics(font);
  const int button = std::max(kSmallestButton, metrics.height() + kBarPadding);
  return metrics.horizontalAdvance(caption) + kLabelPadding + kButtons * button;
}

void WidenForWholeCaption(QMessageBox& box) {
  // The box fixes its own size from its layout whenever it is shown; a
  // spacer across the bottom of the layout is what it keeps to.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  auto* spacer = new QSpacerItem(WidthForWholeCaption(box.windowTitle()), 0,
                                 QSizePolicy::Minimum, QSizePolicy::Fixed);
  grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
}
