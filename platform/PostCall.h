#pragma once
// Posting a call through the event loop: it runs in a later message, after
// the one being handled, and never if `context` is gone by then.

#include <QObject>
#include <functional>

void PostCall(QObject* context, std::function<void()> call);
