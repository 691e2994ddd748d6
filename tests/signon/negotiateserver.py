# SPDX-License-Identifier: MIT
"""Web servers on 127.0.0.1 that sign people in with their Kerberos ticket (SPNEGO): one in plain
HTTP, and one over TLS with the certificate and key given as the arguments.

Paths under /negotiate ask for a ticket only; paths under /either also offer a password
(Basic). A page that signs in shows the person's principal in its title; any other answer is
the server's own refusal. The first lines on standard output are {"name": "http" or "https",
"port"}; then one JSON line per request says what the browser sent, and over which. The service
keys come from the keytab in KRB5_KTNAME.
"""

import base64
import http.server
import json
import ssl
import sys
import threading

import gssapi

REFUSAL = b"<title>Not signed in</title>The server's own refusal"
report_lock = threading.Lock()


def report(**fields):
    with report_lock:
        print(json.dumps(fields), flush=True)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        scheme, _, credentials = self.headers.get("Authorization", "").partition(" ")
        principal = ""
        reply_token = None
        if scheme == "Negotiate":
            try:
                context = gssapi.SecurityContext(usage="accept")
                reply_token = context.step(base64.b64decode(credentials))
                if context.complete:
                    principal = str(context.initiator_name)
            except (gssapi.exceptions.GSSError, ValueError) as error:
                sys.stderr.write(f"token refused: {error}\n")
        report(server=self.server.name, host=self.headers.get("Host", ""), path=self.path,
               scheme=scheme, principal=principal)
        if self.path == "/favicon.ico":
            self.answer(404, [], b"")
        elif principal:
            headers = []
            if reply_token:
                headers.append(("WWW-Authenticate",
                                "Negotiate " + base64.b64encode(reply_token).decode()))
            self.answer(200, headers, f"<title>Signed in as {principal}</title>".encode())
        else:
            challenges = [("WWW-Authenticate", "Negotiate")]
            if self.path.startswith("/either"):
                challenges.append(("WWW-Authenticate", 'Basic realm="sso"'))
            self.answer(401, challenges, REFUSAL)

    def answer(self, status, headers, body):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *arguments):
        pass


def serve(name, context=None):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.name = name
    if context:
        # Each handshake on its connection's own thread, so that an idle one holds up no other.
        server.socket = context.wrap_socket(server.socket, server_side=True,
                                            do_handshake_on_connect=False)
    report(name=name, port=server.server_address[1])
    threading.Thread(target=server.serve_forever, daemon=True).start()


tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
tls.load_cert_chain(sys.argv[1], sys.argv[2])
serve("http")
serve("https", tls)
threading.Event().wait()
