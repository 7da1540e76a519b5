"""Debian's Chromium, headless, driven over the DevTools protocol with the
standard library alone: a websocket client of a few lines (text frames, as
the protocol uses), the browser started on a private profile, and the site
served by web/serve.py on a free loopback port. Used by the page's tests
(tests/web/page_test.py) and its benchmark (bench/web/bench.py)."""

import base64
import collections
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.parse

CHROMIUM = "/usr/bin/chromium"
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Long enough for a machine that several builds share; conditions are
# waited for, never a fixed time.
PATIENCE = 60.0


def wait_until(condition, what, timeout=PATIENCE):
    """Returns the first true value of condition(), polled until timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {timeout:.0f} s for {what}")
        time.sleep(0.02)


class WebSocket:
    """The client side of RFC 6455 over a plain TCP socket: masked text
    frames out, text frames in (fragments joined), pings answered."""

    def __init__(self, url):
        parts = urllib.parse.urlsplit(url)
        self.sock = socket.create_connection((parts.hostname, parts.port), timeout=PATIENCE)
        key = base64.b64encode(os.urandom(16)).decode()
        request = (f"GET {parts.path} HTTP/1.1\r\nHost: {parts.hostname}:{parts.port}\r\n"
                   "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                   f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n")
        self.sock.sendall(request.encode())
        self.buffer = b""
        while b"\r\n\r\n" not in self.buffer:
            self.buffer += self._receive()
        head, self.buffer = self.buffer.split(b"\r\n\r\n", 1)
        if not head.startswith(b"HTTP/1.1 101"):
            raise ConnectionError(f"websocket refused: {head[:200]!r}")

    def _receive(self):
        data = self.sock.recv(1 << 16)
        if not data:
            raise ConnectionError("the browser closed its end")
        return data

    def _take(self, count):
        while len(self.buffer) < count:
            self.buffer += self._receive()
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def _send_frame(self, opcode, payload):
        header = bytes([0x80 | opcode])
        length = len(payload)
        if length < 126:
            header += bytes([0x80 | length])
        elif length < 1 << 16:
            header += bytes([0x80 | 126]) + struct.pack(">H", length)
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", length)
        mask = os.urandom(4)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(header + mask + masked)

    def send(self, text):
        self._send_frame(0x1, text.encode())

    def receive(self, timeout):
        """The next text message, or None after timeout seconds."""
        self.sock.settimeout(timeout)
        message = b""
        try:
            while True:
                first, second = self._take(2)
                length = second & 0x7F
                if length == 126:
                    length = struct.unpack(">H", self._take(2))[0]
                elif length == 127:
                    length = struct.unpack(">Q", self._take(8))[0]
                self.sock.settimeout(PATIENCE)  # the rest of a frame that has begun
                payload = self._take(length)
                opcode = first & 0x0F
                if opcode == 0x9:
                    self._send_frame(0xA, payload)
                elif opcode == 0x8:
                    raise ConnectionError("the browser closed the connection")
                elif opcode in (0x0, 0x1):
                    message += payload
                    if first & 0x80:
                        return message.decode()
                self.sock.settimeout(timeout)
        except socket.timeout:
            if message or self.buffer:
                raise
            return None

    def close(self):
        self.sock.close()


class ProtocolError(Exception):
    pass


class Browser:
    """One headless Chromium on a private profile, its DevTools connection,
    and the events it sent, kept per session."""

    def __init__(self, language="en-US", extra_arguments=()):
        self.profile = tempfile.mkdtemp(prefix="zelk-chromium-")
        self.language = language
        arguments = [CHROMIUM, "--headless=new", "--no-sandbox", "--remote-debugging-port=0",
                     f"--user-data-dir={self.profile}", f"--lang={language}",
                     f"--accept-lang={language}", "--no-first-run", "--no-default-browser-check",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-features=Translate,MediaRouter,OptimizationHints",
                     "--password-store=basic", "--use-mock-keychain", "--hide-scrollbars",
                     "--mute-audio", *extra_arguments, "about:blank"]
        env = dict(os.environ, LANG="C.UTF-8", LANGUAGE=language.replace("-", "_"), HOME=self.profile)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        self.process = subprocess.Popen(arguments, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, env=env)
        port_file = os.path.join(self.profile, "DevToolsActivePort")

        def endpoint():
            if self.process.poll() is not None:
                raise RuntimeError(f"chromium ended with status {self.process.returncode}")
            try:
                with open(port_file) as f:
                    lines = f.read().split("\n")
            except FileNotFoundError:
                return None
            return lines if len(lines) >= 2 and lines[1] else None

        port, path = wait_until(endpoint, "chromium's DevToolsActivePort")[:2]
        self.socket = WebSocket(f"ws://127.0.0.1:{port}{path}")
        self.next_id = 0
        self.events = collections.defaultdict(list)  # session id ("" for the browser) -> [(method, params)]

    def _dispatch(self, message):
        data = json.loads(message)
        if "method" in data:
            self.events[data.get("sessionId", "")].append((data["method"], data.get("params", {})))
        return data

    def call(self, method, session="", **params):
        self.next_id += 1
        request = {"id": self.next_id, "method": method, "params": params}
        if session:
            request["sessionId"] = session
        self.socket.send(json.dumps(request))
        deadline = time.monotonic() + PATIENCE
        while True:
            message = self.socket.receive(max(0.0, deadline - time.monotonic()))
            if message is None:
                raise TimeoutError(f"no answer to {method}")
            data = self._dispatch(message)
            if data.get("id") == self.next_id:
                if "error" in data:
                    raise ProtocolError(f"{method}: {data['error']}")
                return data.get("result", {})

    def pump(self, timeout=0.0):
        """Takes in the events that have arrived, waiting up to timeout for one."""
        message = self.socket.receive(timeout)
        while message is not None:
            self._dispatch(message)
            message = self.socket.receive(0.001)

    def new_page(self, width=480, height=360):
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        return Page(self, target, session, width, height)

    def close(self):
        try:
            self.call("Browser.close")
        except (ConnectionError, OSError, TimeoutError, ProtocolError):
            pass
        self.socket.close()
        try:
            self.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    """One tab: its protocol session, scripts evaluated in it, and its events."""

    def __init__(self, browser, target, session, width, height):
        self.browser = browser
        self.target = target
        self.session = session
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Network.enable")
        # A headless tab has no window focus of its own: without this the
        # document never has the focus, and a field's focus and the
        # clipboard's API both need it.
        self.call("Emulation.setFocusEmulationEnabled", enabled=True)
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)
        # --lang gives navigator.languages; Intl's default follows the
        # process's own locale unless told.
        self.call("Emulation.setLocaleOverride", locale=browser.language)

    def call(self, method, **params):
        return self.browser.call(method, self.session, **params)

    @property
    def events(self):
        return self.browser.events[self.session]

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise, userGesture=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise ProtocolError(f"{expression}: {details.get('exception', {}).get('description', details)}")
        return result["result"].get("value")

    def navigate(self, url):
        answer = self.call("Page.navigate", url=url)
        if answer.get("errorText"):
            raise ProtocolError(f"navigating to {url}: {answer['errorText']}")

    def wait_ready(self, timeout=PATIENCE):
        def ready():
            try:
                return self.evaluate("document.documentElement?.dataset.state") == "ready"
            except ProtocolError:  # between two documents
                return False

        wait_until(ready, "the page to be ready to type", timeout)

    def reload(self):
        """Reloads and waits until the new document is ready to type."""
        self.evaluate("window.zelkBeforeReload = true")
        self.call("Page.reload", ignoreCache=False)

        def reloaded():
            try:
                return self.evaluate("!window.zelkBeforeReload && document.documentElement?.dataset.state === 'ready'")
            except ProtocolError:  # between two documents
                return False

        wait_until(reloaded, "the reloaded page to be ready to type")

    def wait_for(self, expression, what, timeout=PATIENCE, await_promise=False):
        return wait_until(lambda: self.evaluate(expression, await_promise), what, timeout)

    def box(self, element_id):
        """The element's box in CSS pixels of the viewport."""
        box = self.evaluate(f"(() => {{ const e = document.getElementById({json.dumps(element_id)});"
                            " if (!e) return null; const r = e.getBoundingClientRect();"
                            " return [r.left, r.top, r.width, r.height]; })()")
        if box is None:
            raise LookupError(f"no element #{element_id}")
        return box


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """web/serve.py on a free loopback port, serving a built site."""

    def __init__(self, root, serve=os.path.join(SOURCE, "web", "serve.py")):
        self.root = root
        self.serve = serve
        self.process = None
        self.port = None
        self.start()

    def start(self):
        for _ in range(5):
            port = free_port()
            self.process = subprocess.Popen([sys.executable, self.serve, "--port", str(port), "--root", self.root],
                                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.PIPE)

            def listening():
                if self.process.poll() is not None:
                    return "ended"
                try:
                    socket.create_connection(("127.0.0.1", port), timeout=1).close()
                    return "listening"
                except OSError:
                    return None

            if wait_until(listening, "the server to listen") == "listening":
                self.port = port
                return
        raise RuntimeError(f"web/serve.py did not start: {self.process.stderr.read().decode()[-500:]}")

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=PATIENCE)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.process:
            self.process.stderr.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
