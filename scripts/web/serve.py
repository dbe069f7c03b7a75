#!/usr/bin/env python3
"""Serves the browser page in build-web/: scripts/web/serve.py DIR PORT

Only the files scripts/web/build.sh wrote there are served, each in the
precompressed copy the browser takes (brotli, else gzip, else as it is) with
its Content-Encoding. Files whose names carry a hash of their contents never
change, so caches keep them for good; the page, its service worker and its
manifest are asked for again each time, so a new build is found at once.
Bound to 127.0.0.1: this is for playing and testing on this machine.
"""
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
}
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")


class Page(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "velmora"
    sys_version = ""

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def answer(self, body):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        name = "index.html" if path == "/" else path[1:]
        # One plain name of the page's own: no folders, no compressed copies asked for by name.
        # Looked up each time, so a new build is served without a restart.
        files = set(os.listdir(self.server.root))
        if "/" in name or name.startswith(".") or name.endswith((".br", ".gz")) or name not in files:
            self.send_error(404)
            return
        accepted = {a.split(";")[0].strip() for a in self.headers.get("Accept-Encoding", "").split(",")}
        encoding, file = None, name
        for enc, ext in (("br", ".br"), ("gzip", ".gz")):
            if enc in accepted and name + ext in files:
                encoding, file = enc, name + ext
                break
        with open(os.path.join(self.server.root, file), "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        immutable = HASHED.search(name)
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if immutable else "no-cache")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        if body:
            self.wfile.write(data)

    def log_message(self, *args):
        pass


def main():
    root, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Page)
    server.daemon_threads = True
    server.root = root
    server.serve_forever()


if __name__ == "__main__":
    main()
