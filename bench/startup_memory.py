#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up time to the first page's load event, and total memory (PSS summed over the browser
process and all its sub-processes) two seconds later: Quillmere against Debian's Chromium in app
mode, on the same small page from 127.0.0.1, in alternating runs. Run under a display
(xvfb-run). Prints medians and the ratios Quillmere / Chromium."""
import argparse
import http.server
import os
import pathlib
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

PAGE = b"""<!DOCTYPE html><html><head><title>Bench</title></head><body>
<h1>Start-up benchmark</h1><p>A small page.</p>
<script>addEventListener('load', () => { new Image().src = '/loaded'; });</script>
</body></html>"""

loaded = threading.Event()


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/loaded"):
            loaded.set()
            self.send_response(204)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(PAGE)))
        self.end_headers()
        self.wfile.write(PAGE)

    def log_message(self, *args):
        pass


def process_tree(root):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                stat = pathlib.Path(f"/proc/{entry}/stat").read_text()
            except OSError:
                continue
            parent = int(stat[stat.rindex(")") + 2:].split()[1])
            children.setdefault(parent, []).append(int(entry))
    tree, pending = [], [root]
    while pending:
        pid = pending.pop()
        tree.append(pid)
        pending.extend(children.get(pid, []))
    return tree


def pss_kib(pids):
    total = 0
    for pid in pids:
        try:
            for line in pathlib.Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
                if line.startswith("Pss:"):
                    total += int(line.split()[1])
        except OSError:
            pass
    return total


def measure(command, env):
    loaded.clear()
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        if not loaded.wait(60):
            raise RuntimeError(f"no load event from {command[0]}")
        seconds = time.monotonic() - start
        time.sleep(2)
        memory = pss_kib(process_tree(process.pid))
    finally:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    return seconds, memory


def debian_chromium():
    """The path of Debian's Chromium; ends the benchmark when it is not installed."""
    chromium = shutil.which("chromium")
    if not chromium:
        sys.exit("Debian's chromium is needed: apt-get install chromium")
    return chromium


def chromium_app(chromium, url, profile, *extra):
    """Debian's Chromium showing url in app mode, with a fresh profile and nothing in the
    background."""
    return [chromium, f"--app={url}", f"--user-data-dir={profile}", "--no-sandbox", "--disable-gpu",
            "--no-first-run", "--disable-background-networking", "--disable-component-update",
            "--disable-sync", "--password-store=basic", *extra]


def serve():
    """Serves the page on 127.0.0.1 from a thread of this process; answers the port."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("quillmere", help="path of the built quillmere")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--service-host", default="service.quillmere.example")
    args = parser.parse_args()
    chromium = debian_chromium()

    port = serve()
    quillmere_env = dict(os.environ)
    rules = f'--host-resolver-rules="MAP {args.service_host} 127.0.0.1:{port}"'
    quillmere_env["QTWEBENGINE_CHROMIUM_FLAGS"] = rules
    results = {"quillmere": [], "chromium": []}
    for run in range(args.runs):
        results["quillmere"].append(measure([args.quillmere], quillmere_env))
        with tempfile.TemporaryDirectory() as profile:
            results["chromium"].append(measure(
                chromium_app(chromium, f"http://127.0.0.1:{port}/login.aspx", profile),
                dict(os.environ)))
        print(f"run {run + 1}: quillmere {results['quillmere'][-1]}, "
              f"chromium {results['chromium'][-1]}", flush=True)

    medians = {name: (statistics.median(s for s, _ in runs), statistics.median(m for _, m in runs))
               for name, runs in results.items()}
    for name, (seconds, memory) in medians.items():
        print(f"{name:10s} start-up {seconds:.3f} s   memory {memory / 1024:.1f} MiB (median)")
    q, c = medians["quillmere"], medians["chromium"]
    print(f"ratio start-up {q[0] / c[0]:.2f} (target <= 0.8)   memory {q[1] / c[1]:.2f} "
          f"(target <= 0.6)")


if __name__ == "__main__":
    main()
