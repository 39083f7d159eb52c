#!/usr/bin/env python3
"""Serves the web page's folder: each file as its precompressed FILE.gz where the browser takes
gzip, packages (their names hold their contents' hash) cached for good, everything else
revalidated each time (the page, its worker and code keep their names from version to version).

usage: serve.py SITE_DIR PORT HOST
"""
import email.utils
import http.server
import os
import sys

TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
         '.webmanifest': 'application/manifest+json', '.png': 'image/png',
         '.data': 'application/octet-stream'}


class Handler(http.server.BaseHTTPRequestHandler):
    site = '.'

    def do_HEAD(self):
        self.answer(False)

    def do_GET(self):
        self.answer(True)

    def answer(self, body):
        path = self.path.split('?', 1)[0].split('#', 1)[0]
        if path.endswith('/'):
            path += 'index.html'
        parts = [p for p in path.split('/') if p]
        # Only names inside the site: no dot folders, no way up.
        if any(p.startswith('.') for p in parts):
            return self.send_error(404)
        file = os.path.join(self.site, *parts)
        if not os.path.isfile(file) or file.endswith('.gz'):
            return self.send_error(404)
        packed = file + '.gz'
        gzipped = 'gzip' in self.headers.get('Accept-Encoding', '') and os.path.isfile(packed)
        sent = packed if gzipped else file
        stat = os.stat(sent)
        tag = '"%x-%x%s"' % (int(stat.st_mtime_ns), stat.st_size, '-gz' if gzipped else '')
        cache = ('public, max-age=31536000, immutable' if parts[:1] == ['packages']
                 else 'no-cache')
        if self.headers.get('If-None-Match') == tag:
            self.send_response(304)
            self.send_header('ETag', tag)
            self.send_header('Cache-Control', cache)
            return self.end_headers()
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(file)[1], 'application/octet-stream'))
        self.send_header('Content-Length', str(stat.st_size))
        self.send_header('Cache-Control', cache)
        self.send_header('ETag', tag)
        self.send_header('Last-Modified', email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header('Vary', 'Accept-Encoding')
        if gzipped:
            self.send_header('Content-Encoding', 'gzip')
        self.end_headers()
        if body:
            with open(sent, 'rb') as f:
                self.wfile.write(f.read())

    def log_message(self, *args):
        pass


def main(site, port, host):
    Handler.site = site
    server = http.server.ThreadingHTTPServer((host, int(port)), Handler)
    print(f'web: serving {site} on http://{host}:{port}/', flush=True)
    server.serve_forever()


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
