/*
 * Turns a change of the _NET_FRAME_EXTENTS property into a Qt event of a type registered for this
 * program. WatchFrameChanges looks up the property's atom and installs one native event filter,
 * which posts the event to the widget owning the changed window. Without X11 support in the build,
 * watching does nothing but the event type still exists.
 */
#include "FrameChanges.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#if defined(QW_HAVE_XCB) && defined(QT_FEATURE_xcb) && QT_FEATURE_xcb == 1
#define QW_X11_FRAMES 1
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

QEvent::Type FrameChangeEventType() {
  // Registered on first use and kept, since each registration would hand out another number.
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

#ifdef QW_X11_FRAMES

namespace {

// A child of the application, so that it goes with it.
class FrameExtentsFilter : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameExtentsFilter(xcb_atom_t extents, QObject* application)
      : QObject(application), extents_(extents) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off before the type
    // is compared.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->atom != extents_) return false;
    // Posted: Qt takes the new frame in when it handles this same event,
    // after the filters.
    if (QWidget* window = QWidget::find(static_cast<WId>(property->window))) {
      QCoreApplication::postEvent(window, new QEvent(FrameChangeEventType()));
    }
    // False even after a match, so that Qt still handles the event and updates the frame.
    return false;
  }

 private:
  xcb_atom_t extents_;
};

}  // namespace

void WatchFrameChanges() {
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  for (QObject* child : qGuiApp->children()) {
    // An earlier call already left its filter among the application's children; a second one would
    // post every change twice.
    if (dynamic_cast<FrameExtentsFilter*>(child)) return;
  }
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  const char name[] = "_NET_FRAME_EXTENTS";
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  if (!reply) return;
  const xcb_atom_t atom = reply->atom;
  // Replies from xcb are allocated with malloc and belong to the caller.
  std::free(reply);
  qGuiApp->installNativeEventFilter(new FrameExtentsFilter(atom, qGuiApp));
}

#else

void WatchFrameChanges() {}

#endif
