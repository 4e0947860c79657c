/*
 * Recognises a repeated label layout by a key of room index, arrangement and joined label text.
 * SeenBefore gets the index from Printed and the text from JoinedLabels, then scans the stored
 * keys. Keys stay for the object's lifetime and hold nothing else about the pie.
 */
#include "render/layout/pie/TrialSignature.h"

#include <algorithm>

namespace rmc {
namespace {

// Every label's outside lines, each label after a unit separator, its lines
// apart by record separators: texts that join alike are alike.
QString JoinedLabels(const std::vector<LabelRequest>& requests) {
  qsizetype length = 0;
  for (const LabelRequest& q : requests) {
    // A label without lines still counts 1 for its leading separator; three lines count 1 + 2.
    length += 1 + std::max<qsizetype>(0, q.outsideLines.size() - 1);
    for (const QString& line : q.outsideLines) length += line.size();
  }
  QString out;
  out.reserve(length);
  for (const LabelRequest& q : requests) {
    out += QChar(0x1F);
    for (qsizetype i = 0; i < q.outsideLines.size(); ++i) {
      if (i > 0) out += QChar(0x1E);
      out += q.outsideLines[i];
    }
  }
  return out;
}

}  // namespace

std::size_t TrialSignature::Printed(const QRectF& room) {
  for (const Room& r : rooms_)
    if (r.rect == room) return r.printed;
  // Six significant digits by default: widths 300.0001 and 300.0002 both print as 300 and share an
  // index.
  const QString printed = QString::number(room.x()) + ',' + QString::number(room.y()) + ',' +
                          QString::number(room.width()) + ',' + QString::number(room.height());
  auto same = std::find(printed_.begin(), printed_.end(), printed);
  // Without a match this is the old size, the slot push_back fills next.
  const std::size_t index = std::size_t(same - printed_.begin());
  if (same == printed_.end()) printed_.push_back(printed);
  rooms_.push_back({room, index});
  return index;
}

bool TrialSignature::SeenBefore(const QRectF& room, LabelArrangement arrangement,
                                const std::vector<LabelRequest>& requests) {
  const std::size_t printed = Printed(room);
  QString labels = JoinedLabels(requests);
  // The text is compared last, only where room and arrangement agree.
  for (const Seen& s : seen_)
    if (s.room == printed && s.arrangement == arrangement && s.labels == labels) return true;
  seen_.push_back({printed, arrangement, std::move(labels)});
  return false;
}

}  // namespace rmc
