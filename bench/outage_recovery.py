#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""How soon the window comes back after an outage: Quillmere starts while its service's port is
closed, the service starts at a random moment some seconds later, and the time from then until
the login page's load event is measured, against the retry schedule's promise (the retry in
force, 2, 4, 8 ... s give or take a tenth, plus one second). Run under a display (xvfb-run).
Prints each run and the median."""
import argparse
import http.server
import os
import random
import signal
import socket
import statistics
import subprocess
import threading
import time

import startup_memory

# Nominal delays of the schedule, each spread by up to a tenth either way.
DELAYS = [2, 4, 8, 16, 32] + [60] * 10


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def promise(outage):
    """The longest wait after a return at `outage` seconds from start: the attempt in force then
    may come at most its delay (plus a tenth) later, and the page loads within a second."""
    elapsed = 0.0
    for delay in DELAYS:
        elapsed += delay * 0.9
        if elapsed > outage:
            return delay * 1.1 + 1.0
    return DELAYS[-1] * 1.1 + 1.0


def run_once(binary, service_host, outage):
    port = free_port()
    env = dict(os.environ)
    env["QTWEBENGINE_CHROMIUM_FLAGS"] = (
        f'--host-resolver-rules="MAP {service_host} 127.0.0.1:{port}"')
    startup_memory.loaded.clear()
    process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    server = None
    try:
        time.sleep(outage)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), startup_memory.Handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        back = time.monotonic()
        if not startup_memory.loaded.wait(120):
            raise RuntimeError("the login page never loaded")
        return time.monotonic() - back
    finally:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        if server:
            server.shutdown()
            server.server_close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("quillmere", help="path of the built quillmere")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--service-host", default="service.quillmere.example")
    args = parser.parse_args()
    ratios, waits = [], []
    for run in range(args.runs):
        outage = random.uniform(3, 20)
        wait = run_once(args.quillmere, args.service_host, outage)
        bound = promise(outage)
        waits.append(wait)
        ratios.append(wait / bound)
        print(f"run {run + 1}: service back after {outage:.1f} s, page loaded {wait:.2f} s later "
              f"(promise {bound:.1f} s)", flush=True)
    print(f"median wait {statistics.median(waits):.2f} s; median wait / promise "
          f"{statistics.median(ratios):.2f}, largest {max(ratios):.2f} (target <= 1)")


if __name__ == "__main__":
    main()
