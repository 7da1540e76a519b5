#!/usr/bin/env python3
"""Serves the web page's site (build/web/page/) on the loopback address only,
until stopped, with the page's Content-Security-Policy as a header, the right
MIME types, and gzip for clients that take it (each file compressed once).

    python3 web/serve.py --port 8765 --root build/web/page"""

import argparse
import gzip
import hashlib
import http.server
import os
import re
import sys
from functools import partial

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from build_page import HEADER_ONLY_POLICY  # noqa: E402

# The policy that a page states in its <meta>, which build_page writes.
META_POLICY = re.compile(rb'<meta http-equiv="Content-Security-Policy" content="([^"]*)">')

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}
COMPRESSED = {".html", ".js", ".css", ".wasm", ".webmanifest", ".json", ".svg", ".txt"}


_compressed = {}


def compressed(tag, body):
    """The body compressed, once for each content (a static server's
    precompressed files): gzip -9 of the wasm takes longer than sending it."""
    if tag not in _compressed:
        _compressed[tag] = gzip.compress(body, compresslevel=9, mtime=0)
    return _compressed[tag]


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = "zelk-serve"
    protocol_version = "HTTP/1.1"
    # The headers and the body go out in two writes: with Nagle's algorithm
    # the body waited for the browser's delayed acknowledgement, 40 ms for
    # each file after the first on a kept-alive connection.
    disable_nagle_algorithm = True
    sys_version = ""
    quiet = False

    def __init__(self, *args, root, **kwargs):
        self.root = os.path.realpath(root)
        super().__init__(*args, **kwargs)

    def log_message(self, format, *args):
        if not self.quiet:
            sys.stderr.write("serve: %s %s\n" % (self.address_string(), format % args))

    def file_for(self, path):
        path = path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        candidate = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        if candidate != self.root and not candidate.startswith(self.root + os.sep):
            return None
        return candidate if os.path.isfile(candidate) else None

    def policy(self, path):
        """A page's own policy (which allows its inline scripts by their
        hashes), read from it as it is now; every other file, the service
        worker's script among them, is under the site's page's. A page that
        states none (bench/web's baseline) may use its own origin only."""
        if path is None or not path.endswith(".html"):
            path = os.path.join(self.root, "index.html")
        try:
            with open(path, "rb") as file:
                found = META_POLICY.search(file.read(1 << 16))
        except OSError:
            found = None
        stated = found.group(1).decode("utf-8") if found else "default-src 'self'"
        return stated + "; " + HEADER_ONLY_POLICY

    def send_common_headers(self, path=None):
        self.send_header("Content-Security-Policy", self.policy(path))
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Referrer-Policy", "no-referrer")
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")

    def do_GET(self):
        self.respond(with_body=True)

    def do_HEAD(self):
        self.respond(with_body=False)

    def respond(self, with_body):
        path = self.file_for(self.path)
        if path is None:
            body = b"Not found\n"
            self.send_response(404)
            self.send_common_headers()
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if with_body:
                self.wfile.write(body)
            return
        extension = os.path.splitext(path)[1].lower()
        with open(path, "rb") as file:
            body = file.read()
        # The service worker fetches every file once more as it caches them on
        # the first visit: it revalidates the copies the browser holds
        # already, and gets them for the price of a header.
        tag = '"' + hashlib.sha256(body).hexdigest()[:32] + '"'
        if tag in [value.strip() for value in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_common_headers(path)
            self.send_header("ETag", tag)
            self.end_headers()
            return
        compress = extension in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", "")
        if compress:
            body = compressed(tag, body)
        self.send_response(200)
        self.send_common_headers(path)
        self.send_header("Content-Type", TYPES.get(extension, "application/octet-stream"))
        if compress:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if with_body:
            self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=8765)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", "build", "web", "page"))
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    arguments = parser.parse_args()
    if not os.path.isfile(os.path.join(arguments.root, "index.html")):
        sys.exit(f"serve: no page in {arguments.root}; build it first (scripts/web --build)")
    SiteHandler.quiet = arguments.quiet
    server = http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port), partial(SiteHandler, root=arguments.root))
    print(f"serve: http://127.0.0.1:{server.server_port}/ (stop with Ctrl+C)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
