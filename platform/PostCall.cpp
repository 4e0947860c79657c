/*
 * Queues a call on the context's event loop; a null context drops it.
 */
#include "PostCall.h"

#include <QMetaObject>

void PostCall(QObject* context, std::function<void()> call) {
  if (!context) return;
  QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
}
