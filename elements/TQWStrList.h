#pragma once
// A list of text lines without a window: loaded from a text, grown and cleared
// by its methods, read as one joined text or walked through an ArrayView.

#include <memory>
#include <string>
#include <vector>

#include "Dispatch.h"
#include "TElement.h"

class TextItemsView;

class TQWStrList : public TElement {
 public:
  TQWStrList();
  ~TQWStrList() override;

  // Replaces the lines by the lines of `text` (cut at CR; an LF after a CR
  // belongs to the break). Sends nothing.
  void LoadText(const std::string& text);

  // doAddLine (0): appends the argument, read as text, as one line.
  void doAddLine(TData& value, uint16_t index);
  // doClearLines (1): removes every line; the value is ignored.
  void doClearLines(TData& value, uint16_t index);

  // JoinedText (0): every line followed by CR LF, the last one too.
  void JoinedText(TData& value, uint16_t index);
  // Lines (2): an ArrayView over the lines.
  void Lines(TData& value, uint16_t index);

  // Fired with the null value after every change of the lines.
  TEventLink onChange;
  // Where doAddLine reads its text from when linked.
  TEventLink StringData;

  const std::vector<std::string>& Items() const { return lines_; }

  // Replaces an existing line, or appends one; both send onChange.
  bool SetLine(int32_t index, std::string text);
  void AppendLine(std::string text);

 private:
  void Changed();

  std::vector<std::string> lines_;
  std::shared_ptr<TextItemsView> view_;
};

QW_METHOD_INDEX(&TQWStrList::doAddLine, 0);
QW_METHOD_INDEX(&TQWStrList::doClearLines, 1);
QW_METHOD_INDEX(&TQWStrList::JoinedText, 0);
QW_METHOD_INDEX(&TQWStrList::Lines, 2);
