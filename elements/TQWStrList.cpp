/*
 * Holds text lines in a vector and lends them out through a shared view whose callbacks lead back
 * into this object. Writes through the view take the same SetLine and AppendLine as direct calls,
 * so they too end in Changed and fire onChange; LoadText alone changes the lines silently.
 */
#include "TQWStrList.h"

#include "TextItemsView.h"
#include "TextRules.h"

TQWStrList::TQWStrList()
    : view_(std::make_shared<TextItemsView>(TextItemsView::Access{
          .get =
              [this](int32_t index, std::string& out) {
                if (index < 0 || static_cast<size_t>(index) >= lines_.size()) return false;
                out = lines_[static_cast<size_t>(index)];
                return true;
              },
          .count = [this] { return static_cast<int32_t>(lines_.size()); },
          .set = [this](int32_t index, std::string text) { return SetLine(index, std::move(text)); },
          .append = [this](std::string text) { AppendLine(std::move(text)); },
      })) {}

// The view is shared and may outlive the list, while its callbacks hold this pointer, so it is
// detached first.
TQWStrList::~TQWStrList() { view_->Detach(); }

void TQWStrList::LoadText(const std::string& text) {
  const std::vector<std::string_view> lines = CutIntoLines(text);
  lines_.assign(lines.begin(), lines.end());
}

void TQWStrList::doAddLine(TData& value, uint16_t) {
  lines_.push_back(PullString(value, StringData, ""));
  Changed();
}

void TQWStrList::doClearLines(TData&, uint16_t) {
  lines_.clear();
  Changed();
}

// Lines "a" and "b" give "a\r\nb\r\n"; an empty list gives an empty text.
void TQWStrList::JoinedText(TData& value, uint16_t) {
  std::string joined;
  for (const std::string& line : lines_) {
    joined += line;
    joined += "\r\n";
  }
  value = TData::String(std::move(joined));
}

void TQWStrList::Lines(TData& value, uint16_t) { value = TData::View(view_); }

bool TQWStrList::SetLine(int32_t index, std::string text) {
  if (index < 0 || static_cast<size_t>(index) >= lines_.size()) return false;
  lines_[static_cast<size_t>(index)] = std::move(text);
  Changed();
  return true;
}

void TQWStrList::AppendLine(std::string text) {
  lines_.push_back(std::move(text));
  Changed();
}

void TQWStrList::Changed() { FireEvent(onChange, TData::Null()); }
