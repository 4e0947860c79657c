/*
 * Collects titled pictures under headings and paints them as one image. AddSection opens a group
 * and AddCell fills the newest one, so the order of calls is the order on the sheet. Compose walks
 * the sections twice, first to measure the image and then to draw it, and both walks must add up
 * the same heights or the bottom would be cut off.
 */
#include "GallerySheet.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

namespace gallery {
namespace {
constexpr int kGap = 14;
constexpr int kTitleH = 18;
constexpr int kHeadingH = 30;
}  // namespace

void GallerySheet::AddSection(const QString& heading) { sections_.push_back({heading, {}}); }

void GallerySheet::AddCell(const QString& title, const QImage& picture) {
  // back() needs a section to exist, so a cell added first gets one with an empty heading.
  if (sections_.empty()) AddSection(QString());
  // A very large chart is shown scaled down, so the sheet stays a size
  // that viewers open; its own file (--hard-cases) keeps every pixel.
  constexpr int kLargestCell = 1600;
  const QSize size = picture.deviceIndependentSize().toSize();
  if (size.width() > kLargestCell || size.height() > kLargestCell) {
    // scaled() counts device pixels, hence the ratio: at ratio 2 the box is 3200 pixels wide,
    // still 1600 logical.
    QImage scaled = picture.scaled(QSize(kLargestCell, kLargestCell) * picture.devicePixelRatio(),
                                   Qt::KeepAspectRatio, Qt::SmoothTransformation);
    sections_.back().cells.push_back({title + QStringLiteral(" (scaled)"), scaled});
    return;
  }
  sections_.back().cells.push_back({title, picture});
}

QSize GallerySheet::CellSize(const Section& s) {
  int w = 1, h = 1;
  for (const auto& c : s.cells) {
    w = std::max(w, int(c.picture.deviceIndependentSize().width()));
    h = std::max(h, int(c.picture.deviceIndependentSize().height()));
  }
  return QSize(w, h);
}

QImage GallerySheet::Compose(const QString& title) const {
  int width = 1, height = 44;
  for (const auto& s : sections_) {
    const QSize cell = CellSize(s);
    const int cols = std::max(1, std::min(columns_, int(s.cells.size())));
    width = std::max(width, kGap + cols * (cell.width() + kGap));
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. An empty section gives 0 and
    // keeps only its heading. columns_ must be at least 1.
    const int rows = int((s.cells.size() + std::size_t(columns_) - 1) / std::size_t(columns_));
    height += kHeadingH + rows * (kTitleH + cell.height() + kGap);
  }
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(236, 238, 242));
  QPainter p(&sheet);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  QFont big("Liberation Sans");
  big.setPixelSize(20);
  big.setBold(true);
  QFont head("Liberation Sans");
  head.setPixelSize(15);
  head.setBold(true);
  QFont small("Liberation Sans");
  small.setPixelSize(12);
  p.setPen(QColor(30, 34, 40));
  p.setFont(big);
  p.drawText(QRect(kGap, 8, width - 2 * kGap, 30), Qt::AlignLeft | Qt::AlignVCenter, title);
  int y = 44;
  for (const auto& s : sections_) {
    p.setFont(head);
    p.setPen(QColor(40, 60, 90));
    p.drawText(QRect(kGap, y, width - 2 * kGap, kHeadingH), Qt::AlignLeft | Qt::AlignVCenter, s.heading);
    p.setPen(QPen(QColor(180, 188, 200), 1));
    p.drawLine(kGap, y + kHeadingH - 3, width - kGap, y + kHeadingH - 3);
    y += kHeadingH;
    const int cellW = CellSize(s).width(), cellH = CellSize(s).height();
    for (std::size_t i = 0; i < s.cells.size(); ++i) {
      const int col = int(i % std::size_t(columns_));
      // Steps down only when a further row begins; the last row's height is added after the loop.
      // 4 cells in 3 columns step once here and once there, matching the two rows measured.
      if (col == 0 && i > 0) y += kTitleH + cellH + kGap;
      const int x = kGap + col * (cellW + kGap);
      p.setFont(small);
      p.setPen(QColor(50, 50, 50));
      p.drawText(QRect(x, y, cellW, kTitleH), Qt::AlignLeft | Qt::AlignVCenter, s.cells[i].title);
      const QImage& pic = s.cells[i].picture;
      const QSizeF logical = pic.deviceIndependentSize();
      p.drawImage(QRectF(QPointF(x, y + kTitleH), logical), pic);
    }
    if (!s.cells.empty()) y += kTitleH + cellH + kGap;
  }
  return sheet;
}

}  // namespace gallery
