#!/usr/bin/env python3
"""A date server for playing offline: answers every request on 127.0.0.1
with an empty page whose Date header is this machine's clock.

    python3 scripts/dateserver.py [PORT]      (default 8080; stop with Ctrl+C)
"""
import http.server
import sys


class DateOnly(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)  # send_response adds the Date header
        self.send_header("Content-Length", "0")
        self.end_headers()

    do_HEAD = do_GET

    def log_message(self, format, *args):
        pass


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8080
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), DateOnly)
    print(f"date server on http://127.0.0.1:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
