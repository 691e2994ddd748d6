// SPDX-License-Identifier: MIT
#include "startup/terminationsignals.h"

#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only write to a descriptor; the window hears of it on the main thread.
int SignalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char signalled = 1;
  [[maybe_unused]] const ssize_t written = write(SignalPipe[0], &signalled, 1);
}

} // namespace

void CloseOnTerminationSignals(QWidget *window) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalPipe) != 0)
    return;
  auto *notifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
    char signalled;
    [[maybe_unused]] const ssize_t read = ::read(SignalPipe[1], &signalled, 1);
    window->close();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT})
    sigaction(signal, &action, nullptr);
}
