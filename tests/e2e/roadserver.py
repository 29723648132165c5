"""The package server of the headless road (HTTPS on localhost, on the fixed port the road
driver was built with), serving the installer stand-in at any path. Its behaviour per request is
a script: a list of modes, one per request in order, the last one repeated:

  ok        the package with its length
  small     the first 600 KiB of the package (a package below 1 MiB), with its length
  404       an error page
  cut       announce the package's length, send half of it, close
  nolength  the package without a length; the body ends when the connection closes
  slow      the package at 256 KiB/s

Every request is logged (path, user agent) in order."""
import os
import ssl
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class PackageServer(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, port, certs, package):
        super().__init__(("127.0.0.1", port), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(os.path.join(certs, "localhost.pem"), os.path.join(certs, "localhost.key"))
        self.socket = context.wrap_socket(self.socket, server_side=True, do_handshake_on_connect=False)
        self.body = package.read_bytes()
        self.lock = threading.Lock()
        self.script = ["ok"]
        self.requests = []
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def handle_error(self, request, client_address):
        pass  # clients that hang up early are part of the tests

    def play(self, *modes):
        with self.lock:
            self.script = list(modes)
            self.requests = []

    def next_mode(self, path, agent):
        with self.lock:
            mode = self.script[min(len(self.requests), len(self.script) - 1)]
            self.requests.append({"path": path, "agent": agent, "mode": mode})
            return mode

    def close(self):
        self.shutdown()
        self.server_close()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        mode = self.server.next_mode(self.path, self.headers.get("User-Agent", ""))
        body = self.server.body
        if mode == "404":
            page = b"<html><body>404 Not Found</body></html>"
            self.send_response(404)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(page)))
            self.end_headers()
            self.wfile.write(page)
            return
        if mode == "small":
            body = body[:600 * 1024]
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if mode == "nolength":
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            if mode == "cut":
                self.wfile.write(body[:len(body) // 2])
                self.wfile.flush()
                self.close_connection = True
                self.connection.shutdown(2)
                return
            if mode == "slow":
                import time
                for at in range(0, len(body), 16384):
                    self.wfile.write(body[at:at + 16384])
                    time.sleep(16384 / (256 * 1024))
            else:
                self.wfile.write(body)
            self.wfile.flush()
            if mode == "nolength":
                # TLS's own close ends a body delimited by the close; the client need not answer it.
                self.connection.settimeout(1)
                self.connection.unwrap()
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass
