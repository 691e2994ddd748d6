#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Cold start to the load event of an HTTPS login page: the build with the system's certificate
modules, the same build without them (QUILLMERE_SYSTEM_CERTIFICATE_MODULES=off) and Debian's
Chromium, in alternating runs. The login address redirects to the page on an HTTPS server whose
certificate comes from an authority of the benchmark's own, which a certificate database in each
run's fresh home folder trusts, so that the build accepts it either way; Chromium gets
--ignore-certificate-errors. Run under a display (xvfb-run). Prints medians and the ratios."""
import argparse
import http.server
import os
import shutil
import ssl
import statistics
import subprocess
import tempfile
import threading

import startup_memory


class Redirect(http.server.BaseHTTPRequestHandler):
    target = ""

    def do_GET(self):
        self.send_response(302)
        self.send_header("Location", self.target)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


def run(*command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_pki(folder):
    """The authority, the server's certificate for 127.0.0.1, and a home folder whose
    certificate database trusts the authority."""
    run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "7", "-subj",
        "/CN=Bench authority", "-keyout", f"{folder}/ca.key", "-out", f"{folder}/ca.pem",
        "-addext", "basicConstraints=critical,CA:TRUE")
    with open(f"{folder}/server.ext", "w") as extensions:
        extensions.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n")
    run("openssl", "req", "-new", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
        "-keyout", f"{folder}/server.key", "-out", f"{folder}/server.csr")
    run("openssl", "x509", "-req", "-in", f"{folder}/server.csr", "-CA", f"{folder}/ca.pem",
        "-CAkey", f"{folder}/ca.key", "-CAcreateserial", "-days", "7", "-extfile",
        f"{folder}/server.ext", "-out", f"{folder}/server.pem")
    database = f"{folder}/home/.pki/nssdb"
    os.makedirs(database)
    run("certutil", "-N", "-d", f"sql:{database}", "--empty-password")
    run("certutil", "-A", "-d", f"sql:{database}", "-n", "Bench authority", "-t", "C,,", "-i",
        f"{folder}/ca.pem")


def serve(handler, context=None):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    if context:
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def fresh_home(folder, run_folder):
    home = os.path.join(run_folder, "home")
    shutil.copytree(os.path.join(folder, "home"), home)
    return home


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", help="path of the build measured")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--service-host", default="service.quillmere.example")
    args = parser.parse_args()
    chromium = startup_memory.debian_chromium()

    with tempfile.TemporaryDirectory() as folder:
        make_pki(folder)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(f"{folder}/server.pem", f"{folder}/server.key")
        page = f"https://127.0.0.1:{serve(startup_memory.Handler, context)}/login.aspx"
        Redirect.target = page
        login_port = serve(Redirect)
        rules = f'--host-resolver-rules="MAP {args.service_host} 127.0.0.1:{login_port}"'
        results = {"with": [], "without": [], "chromium": []}
        for index in range(args.runs):
            for name in results:
                with tempfile.TemporaryDirectory() as run_folder:
                    env = dict(os.environ, HOME=fresh_home(folder, run_folder),
                               QTWEBENGINE_CHROMIUM_FLAGS=rules)
                    command = [args.program]
                    if name == "without":
                        env["QUILLMERE_SYSTEM_CERTIFICATE_MODULES"] = "off"
                    elif name == "chromium":
                        command = startup_memory.chromium_app(
                            chromium, page, f"{run_folder}/profile", "--ignore-certificate-errors")
                    seconds, _ = startup_memory.measure(command, env)
                    results[name].append(seconds)
            print(f"run {index + 1}: " +
                  ", ".join(f"{name} {runs[-1]:.3f} s" for name, runs in results.items()),
                  flush=True)

    medians = {name: statistics.median(runs) for name, runs in results.items()}
    for name, seconds in medians.items():
        print(f"{name:9s} start-up to the HTTPS page's load event {seconds:.3f} s (median)")
    print(f"ratio with / without {medians['with'] / medians['without']:.3f} (target <= 1.1)   "
          f"with / chromium {medians['with'] / medians['chromium']:.3f}")


if __name__ == "__main__":
    main()
