#include "core/engine/SharedClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <mutex>

namespace rmc {

bool PutOnClipboard(std::unique_ptr<QMimeData> data) {
  // Held across the lookup too: the first call makes the QClipboard.
  static std::mutex turn;
  std::lock_guard lock(turn);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  clipboard->setMimeData(data.release());
  return true;
}

}  // namespace rmc
