// SPDX-License-Identifier: MIT
#include "tests/support/x11windows.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Connection {
  Connection() : handle(xcb_connect(nullptr, nullptr)) {}
  ~Connection() { xcb_disconnect(handle); }
  xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(handle)).data->root; }

  xcb_atom_t Atom(const char *name) const {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(handle, xcb_intern_atom(handle, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  }

  QByteArray Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(handle, xcb_get_property(handle, 0, window, property, type, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply)
      return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
  }

  xcb_connection_t *handle;
};

} // namespace

namespace X11Windows {

QList<TopLevel> List() {
  Connection x;
  QList<TopLevel> windows;
  std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
      xcb_query_tree_reply(x.handle, xcb_query_tree(x.handle, x.Root()), nullptr), &std::free);
  if (!tree)
    return windows;
  const xcb_atom_t pidAtom = x.Atom("_NET_WM_PID");
  const xcb_atom_t nameAtom = x.Atom("_NET_WM_NAME");
  const xcb_atom_t utf8 = x.Atom("UTF8_STRING");
  const xcb_window_t *children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    TopLevel window{children[i], 0, false, {}};
    const QByteArray pid = x.Property(children[i], pidAtom, XCB_ATOM_CARDINAL);
    if (pid.size() == 4)
      window.pid = *reinterpret_cast<const uint32_t *>(pid.constData());
    window.title = QString::fromUtf8(x.Property(children[i], nameAtom, utf8));
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(x.handle, xcb_get_window_attributes(x.handle, children[i]),
                                        nullptr),
        &std::free);
    window.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    windows.append(window);
  }
  return windows;
}

bool RequestClose(uint32_t id) {
  Connection x;
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = id;
  event.type = x.Atom("WM_PROTOCOLS");
  event.data.data32[0] = x.Atom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  // Checked, so that the server has handled the request before this connection goes: a server
  // that sees the connection hang up first closes it without reading what it still holds.
  std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
      xcb_request_check(x.handle, xcb_send_event_checked(x.handle, 0, id, XCB_EVENT_MASK_NO_EVENT,
                                                         reinterpret_cast<const char *>(&event))),
      &std::free);
  return !error && !xcb_connection_has_error(x.handle);
}

} // namespace X11Windows
