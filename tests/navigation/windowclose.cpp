/*
 * Opens its own connection to the display, walks the direct children of the first screen's root
 * window and sends a WM_DELETE_WINDOW message to the first child whose _NET_WM_NAME bytes equal
 * the title. Each lookup waits for its reply before the next step. The connection and replies are
 * freed on every way out.
 */
#include "tests/navigation/windowclose.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb hands over replies as malloc'ed memory that the caller must free, hence free as the deleter.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, strlen(name), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray WindowTitle(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property) {
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
          nullptr),
      &std::free);
  // No reply, as for a window destroyed since the tree was read, counts as an empty title.
  if (!reply)
    return QByteArray();
  return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                    xcb_get_property_value_length(reply.get()));
}

} // namespace

bool RequestWindowClose(const QByteArray &title) {
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
      xcb_connect(nullptr, nullptr), &xcb_disconnect);
  // xcb_connect returns an object even when it fails, so this check, not a null test, tells
  // failure.
  if (xcb_connection_has_error(connection.get()))
    return false;
  xcb_connection_t *c = connection.get();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
  Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr),
                                     &std::free);
  if (!tree)
    return false;
  const xcb_window_t *children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    if (WindowTitle(c, children[i], netWmName) != title)
      continue;
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = children[i];
    event.type = Atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, children[i], XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<char *>(&event));
    // The event sits in the output buffer until flushed, and the connection closes on return.
    xcb_flush(c);
    return true;
  }
  return false;
}
