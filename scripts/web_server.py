#!/usr/bin/env python3
"""Serves a web build folder on loopback as a real host would: compressed (gzip, for a browser
that accepts it), with validators (ETag, Last-Modified) that turn a repeated request into a
304, and long-lived caching for the files named after their build (?v=NAME).

    scripts/web_server.py DIR PORT [--quiet]     (PORT 0: any free port)

It prints "Hunch for the browser: http://127.0.0.1:PORT/" once it listens.
"""
import email.utils
import gzip
import hashlib
import http.server
import os
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".txt": "text/plain; charset=utf-8",
}
# Already compressed: gzip would only cost time.
STORED = {".png"}


class File:
    """One file's bytes, compressed copy and validators, read again when it changes."""

    def __init__(self, path, stat):
        with open(path, "rb") as f:
            self.raw = f.read()
        self.key = (stat.st_mtime_ns, stat.st_size)
        self.modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        self.mtime = int(stat.st_mtime)
        self.etag = '"' + hashlib.sha256(self.raw).hexdigest()[:20] + '"'
        self.gzipped = None
        if os.path.splitext(path)[1] not in STORED and len(self.raw) > 1024:
            # mtime=0: the same bytes every time, so the compressed copy's tag holds too.
            self.gzipped = gzip.compress(self.raw, compresslevel=9, mtime=0)


class Files:
    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.lock = threading.Lock()
        self.held = {}

    def get(self, url_path):
        name = urllib.parse.unquote(url_path).lstrip("/") or "index.html"
        path = os.path.realpath(os.path.join(self.root, name))
        if not path.startswith(self.root + os.sep) or not os.path.isfile(path):
            return None, None
        stat = os.stat(path)
        with self.lock:
            held = self.held.get(path)
            if held is None or held.key != (stat.st_mtime_ns, stat.st_size):
                held = self.held[path] = File(path, stat)
        return path, held


def accepts_gzip(header):
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        if fields[0].lower() not in ("gzip", "*"):
            continue
        q = 1.0
        for f in fields[1:]:
            if f.startswith("q="):
                try:
                    q = float(f[2:])
                except ValueError:
                    q = 0.0
        if q > 0:
            return True
    return False


def matches(if_none_match, tags):
    if if_none_match is None:
        return False
    for tag in if_none_match.split(","):
        tag = tag.strip()
        if tag == "*" or tag.removeprefix("W/") in tags:
            return True
    return False


def not_modified_since(header, mtime):
    if not header:
        return False
    try:
        since = email.utils.parsedate_to_datetime(header)
    except (TypeError, ValueError):
        return False
    return since is not None and since.timestamp() >= mtime


def make_handler(files, quiet):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"
        server_version = "hunch-serve-web"

        def do_GET(self):
            self.answer(body=True)

        def do_HEAD(self):
            self.answer(body=False)

        def answer(self, body):
            url = urllib.parse.urlsplit(self.path)
            path, f = files.get(url.path)
            if f is None:
                self.send_response(404)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            compressed = f.gzipped is not None and accepts_gzip(self.headers.get("Accept-Encoding"))
            # The compressed copy is another representation of the file: a tag of its own.
            etag = f.etag[:-1] + '-gz"' if compressed else f.etag
            ext = os.path.splitext(path)[1]
            self.send_response(304 if self.fresh(f, etag) else 200)
            self.send_header("ETag", etag)
            self.send_header("Last-Modified", f.modified)
            # A file asked under its build's name never changes; the rest is checked each time.
            versioned = "v=" in url.query
            self.send_header("Cache-Control", "public, max-age=31536000, immutable" if versioned else "no-cache")
            if f.gzipped is not None:
                self.send_header("Vary", "Accept-Encoding")
            if self.fresh(f, etag):
                self.end_headers()
                return
            payload = f.gzipped if compressed else f.raw
            self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
            if compressed:
                self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(payload)))
            self.end_headers()
            if body:
                self.wfile.write(payload)

        def fresh(self, f, etag):
            inm = self.headers.get("If-None-Match")
            if inm is not None:
                return matches(inm, {etag})
            return not_modified_since(self.headers.get("If-Modified-Since"), f.mtime)

        def log_message(self, fmt, *args):
            if not quiet:
                super().log_message(fmt, *args)

    return Handler


def main(argv):
    args = [a for a in argv if a != "--quiet"]
    if len(args) != 2 or not args[1].isdigit():
        print("usage: web_server.py DIR PORT [--quiet]", file=sys.stderr)
        return 2
    root, port = args[0], int(args[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), make_handler(Files(root), "--quiet" in argv))
    server.daemon_threads = True
    print(f"Hunch for the browser: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
