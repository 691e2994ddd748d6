#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""An HTTPS server on 127.0.0.1 for the certificate tests.

Arguments: CERT KEY [CLIENT_CA]. With CLIENT_CA it asks each connection for a client certificate
issued by that authority, and takes connections without one too. It prints {"port": N} when it
listens, then one JSON line per request with the client certificate's subject ("" for none),
before it answers, and answers with a page whose title is that subject."""
import http.server
import json
import ssl
import sys


def subject_of(certificate):
    if not certificate:
        return ""
    return ",".join(
        "%s=%s" % (name, value) for rdn in certificate["subject"] for name, value in rdn
    )


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        subject = subject_of(self.connection.getpeercert())
        print(json.dumps({"path": self.path, "subject": subject}), flush=True)
        body = ("<!DOCTYPE html><title>subject=%s</title><p>%s</p>" % (subject, self.path)).encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    if len(sys.argv) > 3:
        context.verify_mode = ssl.CERT_OPTIONAL
        context.load_verify_locations(sys.argv[3])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(json.dumps({"port": server.server_address[1]}), flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
