/*
 * Adds the skip-taskbar state to a top-level window over the application's own X11 connection. A
 * visible window gets it by a message to the window manager, a hidden one by a direct change of
 * its state property. On other platforms, or when the connection or an atom cannot be had, the
 * window is left as it is.
 */
#include "TaskBarEntry.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(QW_HAVE_XCB) && defined(QT_FEATURE_xcb) && QT_FEATURE_xcb == 1
#define QW_X11_HINTS 1
#endif

#ifdef QW_X11_HINTS
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace {

#ifdef QW_X11_HINTS

xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  // A failed request gives XCB_ATOM_NONE, which KeepOffTaskBar takes as a reason to stop.
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Reads the atoms now in the window's state property; a missing property, a failed request or
// another type gives an empty list.
std::vector<xcb_atom_t> StateAtoms(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state) {
  std::vector<xcb_atom_t> atoms;
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length is in bytes and each atom takes four, so 12 bytes are 3 atoms.
    atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return atoms;
}

#endif

}  // namespace

void KeepOffTaskBar(QWidget* window) {
#ifdef QW_X11_HINTS
  if (!window || !window->isWindow()) return;
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  // winId() creates the native window if there is none yet, so the property has a window to sit on
  // before the first show.
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;
  if (window->isVisible()) {
    // A mapped window's state belongs to the window manager: ask it.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = state;
    message.data.data32[0] = 1;  // add
    message.data.data32[1] = skip;
    message.data.data32[3] = 1;  // from an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Sent to the root window with the substructure masks, which is how a request reaches the
    // window manager.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  } else {
    // A withdrawn window states its wishes itself; Qt keeps them when it maps it.
    std::vector<xcb_atom_t> atoms = StateAtoms(connection, id, state);
    for (xcb_atom_t a : atoms) {
      // Already listed, so nothing needs writing.
      if (a == skip) return;
    }
    atoms.push_back(skip);
    // The whole list is replaced, which is why the present atoms were read first: writing the new
    // one alone would drop the others.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
  }
  // xcb buffers requests, so without the flush the change could wait until something else sends.
  xcb_flush(connection);
#else
  (void)window;
#endif
}
