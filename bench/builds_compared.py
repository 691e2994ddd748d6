#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Two builds of Quillmere side by side, in alternating runs: start-up to the first page's load
event, and a local:// listing of ENTRIES empty files, from the navigation's start (through the
DevTools port) until the page holds every row. Run under a display (xvfb-run). Prints medians and
the ratios new / old."""
import argparse
import json
import os
import signal
import statistics
import subprocess
import tempfile
import time
import urllib.request

import websocket  # Debian: python3-websocket

import startup_memory

DEVTOOLS = "http://127.0.0.1:9000"


def devtools_page():
    """The WebSocket of the program's main page, once the DevTools server answers."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        try:
            with urllib.request.urlopen(DEVTOOLS + "/json/list", timeout=2) as answer:
                pages = [t for t in json.load(answer) if t.get("type") == "page"]
            login = [p for p in pages if p.get("url", "").endswith("/login.aspx")]
            if login:
                return websocket.create_connection(login[0]["webSocketDebuggerUrl"], timeout=10)
        except OSError:
            pass
        time.sleep(0.1)
    raise RuntimeError("the program's DevTools server did not list its page")


def call(socket, ident, method, params):
    socket.send(json.dumps({"id": ident, "method": method, "params": params}))
    while True:
        message = json.loads(socket.recv())
        if message.get("id") == ident:
            return message.get("result", {})


def measure_listing(socket, directory, entries):
    start = time.monotonic()
    call(socket, 1, "Page.navigate", {"url": f"local://c{directory}/"})
    expression = f"document.querySelectorAll('#table tr').length == {entries + 2}"
    ident = 2
    while time.monotonic() - start < 120:
        ident += 1
        result = call(socket, ident, "Runtime.evaluate", {"expression": expression})
        if result.get("result", {}).get("value") is True:
            return time.monotonic() - start
        time.sleep(0.01)
    raise RuntimeError("the listing did not complete")


def measure(binary, env, directory, entries):
    startup_memory.loaded.clear()
    start = time.monotonic()
    process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        if not startup_memory.loaded.wait(60):
            raise RuntimeError(f"no load event from {binary}")
        startup = time.monotonic() - start
        socket = devtools_page()
        try:
            listing = measure_listing(socket, directory, entries)
        finally:
            socket.close()
    finally:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    return startup, listing


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("new", help="path of the build measured")
    parser.add_argument("old", help="path of the build it is measured against")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--entries", type=int, default=10000)
    parser.add_argument("--service-host", default="service.quillmere.example")
    args = parser.parse_args()

    port = startup_memory.serve()
    env = dict(os.environ)
    env["QTWEBENGINE_CHROMIUM_FLAGS"] = (
        f'--host-resolver-rules="MAP {args.service_host} 127.0.0.1:{port}"')
    results = {"new": [], "old": []}
    with tempfile.TemporaryDirectory() as directory:
        for index in range(args.entries):
            open(os.path.join(directory, f"file{index:06d}.txt"), "w").close()
        for run in range(args.runs):
            for name, binary in (("new", args.new), ("old", args.old)):
                results[name].append(measure(binary, env, directory, args.entries))
            print(f"run {run + 1}: new {results['new'][-1]}, old {results['old'][-1]}", flush=True)

    medians = {name: (statistics.median(s for s, _ in runs), statistics.median(l for _, l in runs))
               for name, runs in results.items()}
    for name, (startup, listing) in medians.items():
        print(f"{name:4s} start-up {startup:.3f} s   listing of {args.entries} {listing:.3f} s "
              "(median)")
    new, old = medians["new"], medians["old"]
    print(f"ratio new / old: start-up {new[0] / old[0]:.3f}   listing {new[1] / old[1]:.3f} "
          "(target <= 1.02)")


if __name__ == "__main__":
    main()
