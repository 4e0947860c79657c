#pragma once
// The texts of a pie's value labels: what each label says, which slices get
// one, and each text's width in the label font, broken into two or three
// lines where an outside label would otherwise stand too wide.

#include <QString>
#include <QStringList>
#include <vector>

#include "model/StyleCodes.h"
#include "render/geometry/ChartGeometry.h"
#include "render/text/FontCache.h"
#include "render/text/TextWidths.h"

namespace rmc {

// The text of one value label; `name` is the slice's name.
QString LabelText(const LabelStyle& style, double value, double sum, const QString& name);
// The number a label of `style` ends with (value, percent or both), empty
// for a label of the name alone.
QString LabelNumber(const LabelStyle& style, double value, double sum);

// Shortens `lines` (a label's text as laid out, ending in `number`) to
// `room` pixels in `font`, keeping the number whole: each line too wide
// gives up the end of its name. False when the number itself does not fit
// or what is left of the name would not read (the label is then left out;
// where a legend shows the names, the solver tries labels of the numbers
// alone, PieVariants.h). `width`: the widest line's box width.
bool ShortenKeepingNumber(const CachedFont& font, QStringList& lines, const QString& number,
                          double room, double& width, bool& shortened);

// Which slices get a label at all: ones wide enough to point at.
bool WantsLabel(double spanDegrees);

struct LabelRequest {
  std::size_t sliceIndex = 0;  // into PieGeom::slices
  QStringList lines;           // the text's own lines (its line breaks)
  QString number;              // the value or percent the text ends with, kept whole
  double value = 0;
  bool forceOutside = false;
  double width = 0;            // of the widest line, filled by MeasureLabels
  // Outside, a long one-line text may be broken into two or three lines.
  QStringList outsideLines;
  double outsideWidth = 0;
  bool wrapped = false;        // outsideLines has breaks of the layout's own
  // On its slice, a one-line text too wide there may take two lines: its
  // narrowest break (none for a text without one).
  QStringList insideLines;
  double insideWidth = 0;
};

// How many lines an outside label may take: `maxLines` (2 or 3), fewer for
// the slices (values' indices, sorted) in `oneLine` and `twoLines`.
struct LineLimits {
  int maxLines = 2;
  std::vector<std::size_t> oneLine, twoLines;
  int For(std::size_t valueIndex) const;
  bool operator==(const LineLimits&) const = default;
};

// Fills every request's width in the pie's label font; an outside text of
// one line wider than `wrapWidth` is broken into two lines where that makes
// it narrowest, and into three where two are still wider than that, as far
// as `limits` allow. `widths` measures in the pie's label font.
void MeasureLabels(const PieGeom& pie, std::vector<LabelRequest>& requests, double wrapWidth,
                   const LineLimits& limits, TextWidths& widths);

}  // namespace rmc
