#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A stand-in for the web service on 127.0.0.1: its login page, for trying Quillmere locally.

Writes the port it listens on to DIR/port, and touches DIR/ready when a browser reports that
the login page has finished loading. Given an address after DIR, the login page also shows that
page in a frame, and has finished loading once the frame has."""
import html
import http.server
import pathlib
import sys

LOGIN_PAGE = b"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Sign in</title>
<style>
body { font-family: sans-serif; background: #eef2f7; display: flex; justify-content: center; }
form { background: white; margin-top: 12vh; padding: 2em 3em; border-radius: 8px;
       box-shadow: 0 2px 8px #0002; display: grid; gap: .8em; min-width: 18em; }
</style></head>
<body><form onsubmit="return false">
<h2>Sign in to the service</h2>
<label>User name <input name="user"></label>
<label>Password <input name="password" type="password"></label>
<button>Sign in</button>
</form>
<script>addEventListener('load', () => { new Image().src = '/ready'; });</script>
FRAME</body></html>
"""


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/ready"):
            (state / "ready").touch()
            self.send_response(204)
            self.end_headers()
            return
        if self.path.startswith("/login.aspx"):
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(LOGIN_PAGE)))
            self.end_headers()
            self.wfile.write(LOGIN_PAGE)
            return
        self.send_error(404)

    def log_message(self, *args):
        pass


state = pathlib.Path(sys.argv[1])
frame = f'<iframe src="{html.escape(sys.argv[2])}"></iframe>\n' if len(sys.argv) > 2 else ""
LOGIN_PAGE = LOGIN_PAGE.replace(b"FRAME", frame.encode())
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
(state / "port").write_text(str(server.server_address[1]))
server.serve_forever()
