# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

"""A headless Chromium driven over its DevTools protocol, and a server of
the page's folder on 127.0.0.1 that records what it was asked for and
what it could not answer."""

import fcntl
import functools
import http.server
import json
import os
import select
import subprocess
import tempfile
import threading
import time


class PageServer:
    """Serves a folder at http://127.0.0.1:PORT/ in a thread of its own."""

    def __init__(self, folder):
        self.folder = folder
        self.requests = []
        # What it could not answer: the path and the status.
        self.failed = []
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {
                **http.server.SimpleHTTPRequestHandler.extensions_map,
                ".wasm": "application/wasm",
                ".js": "text/javascript",
                ".svg": "image/svg+xml",
            }

            def do_GET(self):
                server.requests.append(self.path)
                super().do_GET()

            def log_request(self, code="-", size="-"):
                if str(code).isdigit() and int(code) >= 400:
                    server.failed.append(f"{self.path} ({int(code)})")

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        self.url = f"http://127.0.0.1:{self.httpd.server_port}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """Debian's Chromium, headless, with one page, in French, driven over a
    pair of pipes (--remote-debugging-pipe) rather than a TCP port, which any
    user of the machine could reach while the browser runs."""

    def __init__(self, chromium="/usr/bin/chromium", extra=()):
        self.profile = tempfile.TemporaryDirectory(prefix="brelune-web-", ignore_cleanup_errors=True)
        # Chromium reads its commands on file 3 and answers on file 4.
        commands, self._to_browser = os.pipe()
        self._from_browser, answers = os.pipe()
        # Out of the way of 3 and 4, which the child gets them as.
        inherited = [fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10) for fd in (commands, answers)]
        os.close(commands)
        os.close(answers)

        def as_files_3_and_4():
            os.dup2(inherited[0], 3)
            os.dup2(inherited[1], 4)

        # Chromium will not start as root with its sandbox, and CI runs as
        # root; a user's run keeps the sandbox.
        sandbox = ("--no-sandbox",) if os.geteuid() == 0 else ()
        self.process = subprocess.Popen(
            [chromium, "--headless", *sandbox, "--enable-unsafe-swiftshader",
             "--use-angle=swiftshader", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--disable-quic",
             "--disable-features=Translate,MediaRouter,OptimizationHints",
             "--lang=fr-FR", "--accept-lang=fr-FR,fr", "--window-size=1024,768",
             f"--user-data-dir={self.profile.name}", "--remote-debugging-pipe",
             *extra, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            close_fds=False, preexec_fn=as_files_3_and_4,
            env={**os.environ, "LANGUAGE": "fr", "LANG": "fr_FR.UTF-8"})
        for fd in inherited:
            os.close(fd)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None
        deadline = time.monotonic() + 60
        while self.session is None:
            targets = self.send_browser("Target.getTargets")["targetInfos"]
            page = next((t for t in targets if t["type"] == "page"), None)
            if page:
                self.session = self.send_browser("Target.attachToTarget", targetId=page["targetId"],
                                                 flatten=True)["sessionId"]
            elif time.monotonic() > deadline:
                raise RuntimeError("no page in Chromium")
            else:
                time.sleep(0.1)

    def _receive(self, seconds):
        """The next message, or None when none came within the time given."""
        deadline = time.monotonic() + seconds
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self._from_browser], [], [], left)[0]:
                return None
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def _call(self, method, params, session):
        self.next_id += 1
        ident = self.next_id
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        while True:
            message = self._receive(120)
            if message is None:
                raise RuntimeError(f"{method}: no answer from Chromium in 120 s")
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def send(self, method, **params):
        """Calls a DevTools method of the page and gives back its result."""
        return self._call(method, params, self.session)

    def send_browser(self, method, **params):
        """Calls a DevTools method of the browser (Browser.*, Target.*)."""
        return self._call(method, params, None)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, promises awaited."""
        result = self.send("Runtime.evaluate", expression=expression, awaitPromise=True,
                           returnByValue=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            error = details.get("exception", {}).get("description", details["text"])
            raise RuntimeError(f"{expression.strip()[:80]}…: {error}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds=60):
        """Waits until a JavaScript expression is true in the page."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError(f"still false after {seconds} s: {expression}")

    def pump(self):
        """Takes in the events that came while nothing was asked."""
        while (message := self._receive(0.05)) is not None:
            if "method" in message:
                self.events.append(message)

    def close(self):
        try:
            os.write(self._to_browser, json.dumps({"id": 0, "method": "Browser.close"}).encode()
                     + b"\0")
        except OSError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        finally:
            os.close(self._to_browser)
            os.close(self._from_browser)
            self.profile.cleanup()
