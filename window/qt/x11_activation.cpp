#include "window/qt/x11_activation.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace mireva {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The server's current time, read off the notice of an empty change to one of the window's
// properties. A connection of its own sees that notice, which the toolkit's would swallow.
xcb_timestamp_t ServerTime(xcb_connection_t* connection, xcb_window_t window) {
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
  const xcb_atom_t stamp = Atom(connection, "_MIREVA_TIMESTAMP");
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, stamp, XCB_ATOM_STRING, 8, 0,
                      nullptr);
  xcb_flush(connection);
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
    if (event->response_type == 0) break;  // the change was refused: no notice is coming
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
    const auto* notice = reinterpret_cast<xcb_property_notify_event_t*>(event);
    if (notice->window != window || notice->atom != stamp) continue;
    xcb_delete_property(connection, window, stamp);
    return notice->time;
  }
  return XCB_CURRENT_TIME;
}

}  // namespace

bool ActivateOnX11(WId window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  int screenNumber = 0;
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
      xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
  if (xcb_connection_has_error(connection.get())) return false;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  if (!screens.rem) return false;

  const auto client = static_cast<xcb_window_t>(window);
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = client;
  request.type = Atom(connection.get(), "_NET_ACTIVE_WINDOW");
  request.data.data32[0] = 1;  // from the window's own application
  request.data.data32[1] = ServerTime(connection.get(), client);
  // Waited for, as Xlib waits before it closes a connection: a request still unread when the
  // connection closes may be lost.
  std::free(xcb_request_check(connection.get(),
                              xcb_send_event_checked(connection.get(), 0, screens.data->root,
                                                     XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                                         XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                                     reinterpret_cast<const char*>(&request))));
  return true;
}

}  // namespace mireva
