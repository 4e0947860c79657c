#pragma once
// Room for a window's caption in a window manager's title bar. A message box
// sizes itself to its text and buttons only, so a long caption over a short
// text is cut by title bars that also hold an icon and three buttons.

class QMessageBox;
class QString;

// The least outer width at which a title bar shows `caption` whole: the
// caption in the bold title font with room for an icon and up to four
// buttons beside it.
int WidthForWholeCaption(const QString& caption);

// Makes the box at least that wide (it keeps sizing itself to its content).
void WidenForWholeCaption(QMessageBox& box);
