#pragma once
// A contact sheet: sections of titled cells, laid out in a grid.

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace gallery {

class GallerySheet {
 public:
  explicit GallerySheet(int columns) : columns_(columns) {}
  void AddSection(const QString& heading);
  void AddCell(const QString& title, const QImage& picture);
  QImage Compose(const QString& title) const;

 private:
  struct Cell {
    QString title;
    QImage picture;
  };
  struct Section {
    QString heading;
    std::vector<Cell> cells;
  };
  static QSize CellSize(const Section& s);
  int columns_;
  std::vector<Section> sections_;
};

}  // namespace gallery
