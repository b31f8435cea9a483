#include "platform/window_states.h"

#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/program_launcher.h"

#if KALENDRION_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace kal::platform {

#if KALENDRION_HAVE_XCB
namespace {

constexpr int kPollMs = 250;
constexpr int kPolls = 40;
constexpr std::uint32_t kIconicState = 3;
constexpr std::uint32_t kAddState = 1;
constexpr std::uint32_t kFromApplication = 1;

xcb_atom_t Atom(xcb_connection_t *c, const char *name) {
  xcb_intern_atom_reply_t *reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(strlen(name)), name), nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  free(reply);
  return atom;
}

std::vector<std::uint32_t> Property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  std::vector<std::uint32_t> values;
  xcb_get_property_reply_t *reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 4096), nullptr);
  if (reply == nullptr) return values;
  if (reply->format == 32) {
    const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
    values.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  free(reply);
  return values;
}

// The managed top-level window of process `pid`, or none.
xcb_window_t WindowOf(xcb_connection_t *c, xcb_window_t root, std::int64_t pid) {
  const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");
  for (std::uint32_t window : Property(c, root, Atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
    const auto owner = Property(c, window, pidAtom, XCB_ATOM_CARDINAL);
    if (!owner.empty() && owner.front() == pid) return window;
  }
  return XCB_WINDOW_NONE;
}

void Send(xcb_connection_t *c, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
          std::initializer_list<std::uint32_t> data) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = type;
  int i = 0;
  for (std::uint32_t value : data) event.data.data32[i++] = value;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char *>(&event));
  xcb_flush(c);
}

void Poll(std::int64_t pid, ShowState show, int pollsLeft) {
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t *c = x11->connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_window_t window = WindowOf(c, root, pid);
  if (window == XCB_WINDOW_NONE) {
    if (pollsLeft > 0) QTimer::singleShot(kPollMs, qGuiApp, [=] { Poll(pid, show, pollsLeft - 1); });
    return;
  }
  if (show == ShowState::Minimised) {
    Send(c, root, window, Atom(c, "WM_CHANGE_STATE"), {kIconicState});
  } else {
    Send(c, root, window, Atom(c, "_NET_WM_STATE"),
         {kAddState, Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
          kFromApplication});
  }
}

}  // namespace

void AskForWindowState(std::int64_t pid, ShowState show) {
  if (show != ShowState::Normal) Poll(pid, show, kPolls);
}

#else

void AskForWindowState(std::int64_t, ShowState) {}

#endif

}  // namespace kal::platform
