# SPDX-License-Identifier: MIT
"""HTTPS servers on 127.0.0.1 for the certificate tests, one per entry of the JSON list given as
the first argument: {"name", "cert", "key"} and, for a server that asks for a client
certificate, "clientCa". Such a server takes a connection without one too.

The first line on standard output for each server is {"name", "port"}; then one JSON line per
request says which server got it, the host it was asked as, the path and the subject (CN) of the
client certificate, empty when none came, and {"name", "refused"} for each handshake that the
browser ended. A page shows that subject in its title; /image answers with an image.
"""

import http.server
import json
import ssl
import sys
import threading

report_lock = threading.Lock()
IMAGE = bytes.fromhex(
    "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b")


def report(**fields):
    with report_lock:
        print(json.dumps(fields), flush=True)


def client_subject(connection):
    certificate = connection.getpeercert()
    for rdn in (certificate or {}).get("subject", ()):
        for key, value in rdn:
            if key == "commonName":
                return value
    return ""


def handler_for(name):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_GET(self):
            subject = client_subject(self.connection)
            # The Host header names a port only where the address does.
            host = self.headers.get("Host", "").partition(":")[0]
            report(name=name, host=host, path=self.path, subject=subject)
            if self.path == "/image":
                self.answer("image/gif", IMAGE)
                return
            title = f"Certificate {subject}" if subject else "No certificate"
            self.answer("text/html; charset=utf-8", f"<title>{title}</title>{title}".encode())

        def answer(self, content_type, body):
            self.send_response(200)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *arguments):
            pass

    return Handler


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that refuses the certificate ends the handshake: reported, so that a test
        # knows when the browser has decided.
        error = sys.exc_info()[1]
        if isinstance(error, ssl.SSLError):
            report(name=self.name, refused=str(error))


def serve(entry):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(entry["cert"], entry["key"])
    if "clientCa" in entry:
        context.verify_mode = ssl.CERT_OPTIONAL
        context.load_verify_locations(entry["clientCa"])
    server = Server(("127.0.0.1", 0), handler_for(entry["name"]))
    server.name = entry["name"]
    server.daemon_threads = True
    # Each handshake happens on its connection's own thread: a browser's idle preconnection must
    # not hold up the others.
    server.socket = context.wrap_socket(server.socket, server_side=True,
                                        do_handshake_on_connect=False)
    report(name=entry["name"], port=server.server_address[1])
    threading.Thread(target=server.serve_forever, daemon=True).start()


for entry in json.loads(sys.argv[1]):
    serve(entry)
threading.Event().wait()
