#include "render/paint/TextPainter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <algorithm>
#include <vector>

namespace rmc {
namespace {

// The plate under text over a picture: its alpha and how far it reaches
// past the text's box (past every glyph by the width contrast is judged over).
constexpr int kPlateAlpha = 235;
constexpr double kPlateReach = 2;

// Past this many kept texts the thread's store starts afresh: a chart with
// thousands of labels must not make it grow without end.
constexpr qsizetype kMaxKeptTexts = 512;

struct KeptText {
  QStaticText text;
  QSizeF size;
};

// The texts kept for one font. A painter's font is found among the kept
// ones by comparing fonts, not by printing each as a key: a draw asks for a
// dozen texts in two or three fonts, and printing the font for every one of
// them cost more than the lookups.
struct FontTexts {
  QFont font;
  QHash<QString, KeptText> texts;
};
constexpr std::size_t kMaxKeptFonts = 16;

KeptText& Kept(const QString& text, const QFont& font) {
  thread_local std::vector<FontTexts> kept;
  thread_local qsizetype keptTexts = 0;
  auto slot = std::find_if(kept.begin(), kept.end(), [&](const FontTexts& f) { return f.font == font; });
  if (slot != kept.end()) {
    auto it = slot->texts.find(text);
    if (it != slot->texts.end()) return *it;
  }
  if (keptTexts >= kMaxKeptTexts || (slot == kept.end() && kept.size() >= kMaxKeptFonts)) {
    kept.clear();
    keptTexts = 0;
    slot = kept.end();
  }
  if (slot == kept.end()) {
    kept.push_back(FontTexts{font, {}});
    slot = kept.end() - 1;
  }
  QStaticText st(text);
  st.setTextFormat(Qt::PlainText);
  st.setTextWidth(-1);
  st.prepare(QTransform(), font);
  // Placed by advance and line height, as drawText places a line; the
  // static text's own size is a little larger and would shift it.
  const QFontMetricsF fm(font);
  ++keptTexts;
  return *slot->texts.insert(text, KeptText{st, QSizeF(fm.horizontalAdvance(text), fm.height())});
}

}  // namespace

void DrawTextLine(QPainter& p, const QRectF& box, Qt::Alignment align, const QString& text) {
  if (text.isEmpty()) return;
  if (p.deviceTransform().type() > QTransform::TxTranslate) {
    // Scaled (a high-density picture), kept glyphs land a device pixel off
    // now and then; such pictures are drawn rarely, so they take the plain way.
    p.drawText(box, int(align) | Qt::TextSingleLine, text);
    return;
  }
  const KeptText& k = Kept(text, p.font());
  double x = box.left(), y = box.top();
  if (align & Qt::AlignHCenter) x += (box.width() - k.size.width()) / 2;
  else if (align & Qt::AlignRight) x += box.width() - k.size.width();
  if (align & Qt::AlignVCenter) y += (box.height() - k.size.height()) / 2;
  else if (align & Qt::AlignBottom) y += box.height() - k.size.height();
  const bool overflows = k.size.width() > box.width() || k.size.height() > box.height();
  if (overflows) {
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
  }
  p.drawStaticText(QPointF(x, y), k.text);
  if (overflows) p.restore();
}

void DrawTextLines(QPainter& p, const QRectF& box, Qt::Alignment align, const QStringList& lines) {
  if (lines.isEmpty()) return;
  const double lineH = box.height() / double(lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i)
    DrawTextLine(p, QRectF(box.left(), box.top() + lineH * double(i), box.width(), lineH), align,
                 lines[i]);
}

void DrawTextPlate(QPainter& p, const QRectF& box, const QColor& text, const QColor& shade) {
  const bool darkText = text.lightnessF() < 0.5;
  QColor plate = darkText ? QColor(255, 255, 255) : QColor(0, 0, 0);
  plate.setAlpha(kPlateAlpha);
  if (shade.isValid()) plate = shade;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(plate);
  p.drawRoundedRect(box.adjusted(-kPlateReach, -kPlateReach, kPlateReach, kPlateReach), 2, 2);
  p.restore();
}

}  // namespace rmc
