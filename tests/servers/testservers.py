#!/usr/bin/python3
"""Local test servers for the transfer clients and the analytics reporter (standard library only).

  testservers.py --certs DIR run -- COMMAND...   start every server, run COMMAND with their
                                                 addresses in its environment, stop them
  testservers.py --certs DIR serve               start them, print the environment as one JSON
                                                 line and serve until standard input closes
  --recorder-port/--files-port N                 fixed ports (the e2e program's build settings)

Servers, all on localhost with ephemeral ports:
  KORVEL_TEST_HTTPS      file server, certificate for localhost signed by the test CA
  KORVEL_TEST_OTHERHOST  the same files, certificate for another host name
  KORVEL_TEST_EXPIRED    the same files, expired certificate for localhost
  KORVEL_TEST_HTTP       the same files over plain HTTP
  KORVEL_TEST_BLACKHOLE  a port whose accept queue is full: connection attempts never complete
  KORVEL_TEST_RECORDER   analytics recorder (HTTPS): /mp/collect and /collection/biz/upload
  KORVEL_TEST_DIR        work folder (Windows form; KORVEL_TEST_DIR_UNIX the Linux one):
                         requests.log (one line per file request), recorded.jsonl (one JSON
                         object per analytics request), and the control file hold_mp

Recorder: POST /echo?status=S answers S with the request's header lines, a blank line and its
body. Every other POST is recorded; uploads get "signature_ok". While the file hold_mp exists,
/mp/collect waits (at most 60 s) before it records and answers a body that contains the file's
text (every body when it is empty).

File requests: GET /files/<name>?size=N plus any of
  status=S     answer S with a short text body, or with size=N a page of N bytes
  nolength=1   no Content-Length; the body ends when the connection closes
  cut=N        announce size bytes but close after N
  stall=SEC    after the first 64 KiB (or cut point) wait SEC seconds (at most 60)
  rate=BPS     send at most BPS bytes per second
  redirect=K   answer 302 to the same URL with redirect=K-1 until K is 0
  refuse=TEXT  answer 403 to a client whose User-Agent contains TEXT (WinINet's is
               "Mozilla/5.0", libcurl sends none), so only the other transfer path succeeds
The body's byte i is i % 251.

With --package FILE, a GET of any path under /cdn/ (the installer package's addresses) answers
with that file as the control file package_mode says (missing: ok): "ok", "404" (an error
page), "500" (an error page as large as the package), "stall" (the first 64 KiB, then nothing
for 60 s) or "slow" (128 KiB/s).
"""
import argparse
import base64
import hashlib
import json
import os
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

SALT = b"qelbrant*timestamp="
PATTERN = bytes(i % 251 for i in range(251 * 1024))  # whole periods, so blocks join seamlessly
MAX_STALL = 60.0


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 64

    def __init__(self, handler, workdir, context=None, port=0, package=None):
        super().__init__(("127.0.0.1", port), handler)
        self.workdir = workdir
        self.package = package
        self.lock = threading.Lock()
        if context:
            self.socket = context.wrap_socket(self.socket, server_side=True, do_handshake_on_connect=False)

    def handle_error(self, request, client_address):
        pass  # clients that hang up early are part of the tests

    def append(self, name, line):
        with self.lock, open(os.path.join(self.workdir, name), "a", encoding="utf-8") as f:
            f.write(line + "\n")


class FileHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.server.append("requests.log", f"{self.command} {self.path} port={self.server.server_address[1]} "
                           f"ua={self.headers.get('User-Agent', '')}")
        parts = urlsplit(self.path)
        if parts.path.startswith("/cdn/") and self.server.package:
            return self.send_package()
        q = {k: v[-1] for k, v in parse_qs(parts.query).items()}
        if q.get("refuse") and q["refuse"] in self.headers.get("User-Agent", ""):
            return self.reply_text(403, b"not for this client")
        if int(q.get("redirect", "0")) > 0:
            q["redirect"] = str(int(q["redirect"]) - 1)
            location = parts.path + "?" + "&".join(f"{k}={v}" for k, v in q.items())
            return self.reply_text(302, b"moved", {"Location": location})
        if "status" in q and q["status"] != "200":
            page = f"error {q['status']}".encode()
            if "size" in q:
                page = page.ljust(int(q["size"]), b" ")
            return self.reply_text(int(q["status"]), page)
        size = int(q.get("size", "0"))
        cut = int(q["cut"]) if "cut" in q else None
        nolength = q.get("nolength") == "1"
        stall = min(float(q.get("stall", "0")), MAX_STALL)
        rate = float(q.get("rate", "0"))

        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if nolength:
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(size))
        self.end_headers()
        limit = size if cut is None else min(cut, size)
        stall_at = min(limit, 65536) if cut is None else limit
        sent, started = 0, time.monotonic()
        try:
            while sent < limit:
                if stall and sent >= stall_at:
                    self.wfile.flush()
                    time.sleep(stall)
                    stall = 0
                n = min(len(PATTERN), limit - sent)
                if stall:
                    n = min(n, stall_at - sent)
                if rate:
                    n = min(n, max(1, int(rate / 20)))
                offset = sent % 251
                self.wfile.write(memoryview(PATTERN)[offset:offset + n] if offset + n <= len(PATTERN)
                                 else (PATTERN[offset:] + PATTERN)[:n])
                sent += n
                if rate:
                    ahead = sent / rate - (time.monotonic() - started)
                    if ahead > 0:
                        time.sleep(ahead)
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass
        if cut is not None or nolength:
            self.close_connection = True
        if nolength and cut is None and isinstance(self.connection, ssl.SSLSocket):
            # A body delimited by the close ends with TLS's own close message, as real servers do.
            try:
                self.connection.settimeout(2)
                self.connection.unwrap()
            except (ssl.SSLError, OSError):
                pass

    def send_package(self):
        try:
            with open(os.path.join(self.server.workdir, "package_mode"), encoding="utf-8") as f:
                mode = f.read().strip() or "ok"
        except OSError:
            mode = "ok"
        if mode == "404":
            return self.reply_text(404, b"<html><body>404 Not Found</body></html>")
        with open(self.server.package, "rb") as f:
            body = f.read()
        self.send_response(500 if mode == "500" else 200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            if mode == "stall":
                self.wfile.write(body[:65536])
                self.wfile.flush()
                time.sleep(MAX_STALL)
                self.close_connection = True
                return
            step = 16384
            for at in range(0, len(body), step):
                self.wfile.write(body[at:at + step])
                if mode == "slow":
                    time.sleep(step / (128 * 1024))
            self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass

    def reply_text(self, status, body, headers=()):
        self.send_response(status)
        for k, v in dict(headers).items():
            self.send_header(k, v)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def signature_ok(timestamp, count, signature):
    text = SALT + timestamp.encode() + str(count * 1024).encode()
    return hashlib.md5(text).hexdigest()[-8:] == signature


class RecorderHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        parts = urlsplit(self.path)
        if parts.path == "/echo":
            # Answers with the status asked for and, as body, the header lines and body it got.
            status = int(parse_qs(parts.query).get("status", ["200"])[-1])
            reply = "".join(f"{k}: {v}\n" for k, v in self.headers.items()).encode() + b"\n" + body
            self.send_response(status)
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)
            return
        record = {"path": parts.path, "query": parts.query, "time": time.time(),
                  "headers": [[k, v] for k, v in self.headers.items()],
                  "body": body.decode("utf-8", "replace"), "body_b64": base64.b64encode(body).decode()}
        try:
            record["json"] = json.loads(body.decode("utf-8"))
        except (UnicodeDecodeError, ValueError):
            record["json"] = None
        if parts.path == "/collection/biz/upload":
            ts, sig = self.headers.get("timestamp", ""), self.headers.get("signature", "")
            count = len(record["json"]) if isinstance(record["json"], list) else -1
            record["signature_ok"] = bool(ts) and count > 0 and signature_ok(ts, count, sig)
        elif parts.path == "/mp/collect":
            end = time.monotonic() + MAX_STALL
            while self.held(body) and time.monotonic() < end:
                time.sleep(0.05)
        self.server.append("recorded.jsonl", json.dumps(record))
        reply = b'{"code":0}' if parts.path in ("/collection/biz/upload", "/mp/collect") else b"not here"
        self.send_response(200 if reply != b"not here" else 404)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def held(self, body):
        try:
            with open(os.path.join(self.server.workdir, "hold_mp"), "rb") as f:
                text = f.read().strip()
        except OSError:
            return False
        return not text or text in body


def tls_context(certs, name):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(certs, name + ".pem"), os.path.join(certs, name + ".key"))
    return context


def blackhole():
    """A listening socket that is never accepted from, with its queue filled: a connection
    attempt then gets no answer at all (the SYN is dropped), as with a host that is down."""
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(0)
    fillers = []
    for _ in range(4):
        s = socket.socket()
        s.setblocking(False)
        try:
            s.connect(listener.getsockname())
        except BlockingIOError:
            pass
        fillers.append(s)
    time.sleep(0.2)
    return listener, fillers


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def start(certs, workdir, recorder_port=0, files_port=0, package=None):
    servers = {
        "HTTPS": Server(FileHandler, workdir, tls_context(certs, "localhost"), files_port, package),
        "OTHERHOST": Server(FileHandler, workdir, tls_context(certs, "otherhost")),
        "EXPIRED": Server(FileHandler, workdir, tls_context(certs, "expired")),
        "HTTP": Server(FileHandler, workdir),
        "RECORDER": Server(RecorderHandler, workdir, tls_context(certs, "localhost"), recorder_port),
    }
    for s in servers.values():
        threading.Thread(target=s.serve_forever, daemon=True).start()
    hole = blackhole()
    env = {f"KORVEL_TEST_{k}": f"localhost:{s.server_address[1]}" for k, s in servers.items()}
    env["KORVEL_TEST_BLACKHOLE"] = f"localhost:{hole[0].getsockname()[1]}"
    env["KORVEL_TEST_DIR"] = windows_path(workdir)
    env["KORVEL_TEST_DIR_UNIX"] = workdir
    return env, (servers, hole)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--certs", required=True)
    parser.add_argument("--workdir")
    parser.add_argument("--recorder-port", type=int, default=0, help="fixed port of the recorder")
    parser.add_argument("--files-port", type=int, default=0, help="fixed port of the HTTPS file server")
    parser.add_argument("--package", help="the installer package the file server sends under /cdn/")
    parser.add_argument("mode", choices=["run", "serve"])
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    workdir = os.path.abspath(args.workdir or tempfile.mkdtemp(prefix="korvel-servers-"))
    os.makedirs(workdir, exist_ok=True)
    env, keep = start(os.path.abspath(args.certs), workdir, args.recorder_port, args.files_port,
                      os.path.abspath(args.package) if args.package else None)
    if args.mode == "serve":
        print(json.dumps(env), flush=True)
        try:
            sys.stdin.read()  # until the parent closes our input
        finally:
            return 0
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    try:
        return subprocess.run(command, env={**os.environ, **env}).returncode
    finally:
        if not args.workdir:
            shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
