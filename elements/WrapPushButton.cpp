/*
 * Draws the button in two passes: the style paints the bevel without text or icon, then the
 * caption goes over it in the font and flags LayoutCaption picks. The key handler turns a plain
 * Enter into a click and leaves the rest to QPushButton.
 */
#include "WrapPushButton.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {
// Smallest face the caption shrinks to before it is simply clipped.
constexpr int kSmallestPixelSize = 7;
}  // namespace

WrapPushButton::CaptionLayout WrapPushButton::LayoutCaption(const QRect& area) const {
  CaptionLayout layout{font(), Qt::AlignCenter | Qt::TextShowMnemonic};
  const QString caption = text();
  if (QFontMetrics(layout.font).horizontalAdvance(caption) <= area.width()) return layout;
  layout.flags |= Qt::TextWordWrap;
  // Shrinks by one pixel per pass until the wrapped text fits both ways; width counts too, as a
  // single long word has no break to wrap at. The size check ends the loop even if the text still
  // does not fit.
  while (true) {
    const QRect needed = QFontMetrics(layout.font).boundingRect(area, layout.flags, caption);
    // pixelSize() is -1 for a font set in points, so the line height serves as the first size: a
    // height of 16 gives 15 pixels on the next pass.
    const int size = layout.font.pixelSize() > 0 ? layout.font.pixelSize()
                                                 : QFontMetrics(layout.font).height();
    if ((needed.height() <= area.height() && needed.width() <= area.width()) ||
        size <= kSmallestPixelSize) {
      break;
    }
    layout.font.setPixelSize(size - 1);
  }
  return layout;
}

void WrapPushButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  // The caption may use the whole face of the button, not only the style's
  // padded contents, so that two short lines fit into a low button.
  QRect area = rect().adjusted(3, 1, -3, -1);
  if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
    area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  const CaptionLayout layout = LayoutCaption(area);
  painter.setFont(layout.font);
  painter.drawItemText(area, layout.flags, option.palette, isEnabled(), text(),
                       QPalette::ButtonText);

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    focus.backgroundColor = option.palette.button().color();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

void WrapPushButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad's Enter carries KeypadModifier, which is masked out so it counts as unmodified.
  // Holding the key clicks once, as repeats are excluded.
  if (enter && !event->isAutoRepeat() &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}
