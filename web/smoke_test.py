#!/usr/bin/env python3
"""A quick look at the built page in headless Chromium, over the DevTools
protocol on a pipe (no WebSocket library needed): the served page gets
ready, a flag and a few keys convert, the on-screen keyboard's text input
and a paste reach the field, the error box opens and closes, the layout
follows the device pixel ratio, and the self-contained file works from disk.
The thorough tests are tests/web/.

    smoke_test.py --page build/web/page [--chromium /usr/bin/chromium]"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time


class Browser:
    def __init__(self, chromium, profile, language):
        self.commands_read, self.commands_write = os.pipe()
        self.replies_read, self.replies_write = os.pipe()
        self.process = subprocess.Popen(
            [chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--remote-debugging-pipe",
             f"--user-data-dir={profile}", f"--lang={language}", f"--accept-lang={language}", "--no-first-run", "about:blank"],
            pass_fds=(self.commands_read, self.replies_write, 3, 4), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=self.pipes_as_3_and_4)
        os.close(self.commands_read)
        os.close(self.replies_write)
        self.next_id = 0
        self.buffer = b""
        self.session = None

    def pipes_as_3_and_4(self):
        # The browser reads commands from descriptor 3 and writes to 4.
        commands = os.dup(self.commands_read)
        replies = os.dup(self.replies_write)
        os.dup2(commands, 3)
        os.dup2(replies, 4)

    def send(self, method, params=None, session=True):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.commands_write, json.dumps(message).encode() + b"\0")
        while True:
            while b"\0" not in self.buffer:
                chunk = os.read(self.replies_read, 1 << 16)
                if not chunk:
                    raise SystemExit("smoke: the browser went away")
                self.buffer += chunk
            raw, self.buffer = self.buffer.split(b"\0", 1)
            reply = json.loads(raw)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise SystemExit(f"smoke: {method}: {reply['error']}")
                return reply.get("result", {})

    def open(self, url):
        target = self.send("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True},
                                 session=False)["sessionId"]
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Emulation.setLocaleOverride", {"locale": "de-DE"})
        self.send("Page.navigate", {"url": url})
        if url.endswith(".html") or url.endswith("/"):
            self.wait_for("document.documentElement?.dataset.state === 'ready'")

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True, "userGesture": True})
        if "exceptionDetails" in result:
            raise SystemExit(f"smoke: {expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds=15):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.05)
        raise SystemExit(f"smoke: timed out waiting for {expression}; state "
                         f"{self.evaluate('document.documentElement?.dataset.state')}")

    def key(self, key, code, text="", modifiers=0, key_code=0):
        params = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code, "modifiers": modifiers,
                  "windowsVirtualKeyCode": key_code}
        if text:
            params["text"] = text
        self.send("Input.dispatchKeyEvent", params)
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code, "modifiers": modifiers,
                                             "windowsVirtualKeyCode": key_code})

    def type_digits(self, digits):
        for digit in digits:
            self.key(digit, f"Digit{digit}", text=digit, key_code=ord(digit))

    def close(self):
        try:
            self.send("Browser.close", session=False)
        except SystemExit:
            pass
        self.process.wait(timeout=10)


def check(what, actual, expected):
    if actual != expected:
        raise SystemExit(f"smoke: {what}: {actual!r}, expected {expected!r}")
    print(f"smoke: {what}: {actual!r}")


def field(browser, name="nEdit1"):
    return browser.evaluate(f"document.getElementById('{name}').value")


def caption(browser, name):
    return browser.evaluate(f"document.getElementById('{name}').textContent")


def exercise(browser):
    check("the focus", browser.evaluate("document.activeElement.id"), "nEdit1")
    browser.evaluate("document.getElementById('EB2').click()")
    check("the currency", caption(browser, "Label3"), "DEM")
    browser.type_digits("100")
    check("typed", field(browser), "100,00")
    check("converted", caption(browser, "Label1"), "195,58")
    # An on-screen keyboard: key 229, then the text as an input event.
    browser.key("Unidentified", "", key_code=229)
    browser.send("Input.insertText", {"text": "0"})
    check("typed on screen", field(browser), "1000,00")
    # Its Backspace: key 229, then a deletion as an input event.
    browser.key("Unidentified", "", key_code=229)
    browser.evaluate("document.getElementById('nEdit1').dispatchEvent(new InputEvent('beforeinput',"
                     " {inputType: 'deleteContentBackward', bubbles: true, cancelable: true}))")
    check("Backspace on screen", field(browser), "100,00")
    # The browser's own editing is refused: its undo, a replacement.
    for kind in ("historyUndo", "insertReplacementText", "insertFromDrop"):
        browser.evaluate("document.getElementById('nEdit1').dispatchEvent(new InputEvent('beforeinput',"
                         f" {{inputType: '{kind}', data: '7', bubbles: true, cancelable: true}}))")
    check("no editing of the browser's own", field(browser), "100,00")
    browser.key("0", "Digit0", text="0", key_code=48)
    browser.key("Backspace", "Backspace", key_code=8)
    check("Backspace", field(browser), "100,00")
    browser.evaluate("""(() => { const data = new DataTransfer(); data.setData('text/plain', '2,5');
        const field = document.getElementById('nEdit1'); field.select();
        field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
        })()""")
    check("pasted", field(browser), "2,50")
    # The field's own menu: "d" runs Delete on the selection.
    browser.key("a", "KeyA", modifiers=2, key_code=65)
    box = browser.evaluate("(() => { const r = document.getElementById('nEdit1').getBoundingClientRect();"
                           " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
    for kind in ("mousePressed", "mouseReleased"):
        browser.send("Input.dispatchMouseEvent", {"type": kind, "x": box[0], "y": box[1], "button": "right",
                                                  "clickCount": 1})
    check("the menu", browser.evaluate("[...document.querySelectorAll('#FieldMenu [data-command]')]"
                                       ".map(item => item.dataset.command + (item.disabled ? '-' : '+')).join(' ')"),
          "Undo+ Cut+ Copy+ Paste+ Delete+ SelectAll-")
    letter = browser.evaluate("document.querySelector('#FieldMenu [data-command=Delete]').dataset.accessKey")
    check("Delete's key in German", letter, "l")
    browser.key(letter, f"Key{letter.upper()}", text=letter, key_code=ord(letter.upper()))
    check("the menu closed", browser.evaluate("document.getElementById('FieldMenu').hidden"), True)
    check("Delete from the menu", field(browser), "0,00")
    check("the focus back from the menu", browser.evaluate("document.activeElement.id"), "nEdit1")
    # Too long a result for its row: drawn smaller, its caption whole.
    browser.type_digits("9" * 13)
    check("a long result's caption", caption(browser, "Label1"), "19.558.300.000.005,92")
    check("drawn smaller", browser.evaluate("document.getElementById('Label1').classList.contains('reduced')"), True)
    browser.key("F6", "F6", key_code=117)
    check("national entry", browser.evaluate("document.activeElement.id"), "NEdit2")
    browser.key("ArrowDown", "ArrowDown", modifiers=2, key_code=40)
    check("the next currency", caption(browser, "Label3"), "ESP")


def error_box(browser):
    # Before any currency, national entry divides by the zero rate.
    browser.evaluate("document.getElementById('Label3').click()")
    browser.type_digits("5")
    check("an error box", browser.evaluate("document.getElementById('ErrorBox').open"), True)
    check("its text", browser.evaluate("document.getElementById('ErrorText').textContent"),
          "Floating point division by zero.")
    browser.evaluate("document.getElementById('ErrorOk').click()")
    check("the box closed", browser.evaluate("document.getElementById('ErrorBox').open"), False)
    check("the focus back", browser.evaluate("document.activeElement.id"), "NEdit2")
    browser.evaluate("document.getElementById('EB0').click()")
    browser.evaluate("document.getElementById('EB11').click()")
    browser.type_digits("1")
    check("converting again", caption(browser, "Label1"), "1.936,27")


def offline(browser, url):
    browser.wait_for("navigator.serviceWorker.controller !== null")
    browser.send("Network.enable")
    browser.send("Network.emulateNetworkConditions", {"offline": True, "latency": 0, "downloadThroughput": -1,
                                                      "uploadThroughput": -1})
    browser.evaluate("window.beforeTheReload = true")
    browser.send("Page.reload", {"ignoreCache": False})
    browser.wait_for("!window.beforeTheReload && document.documentElement?.dataset.state === 'ready'")
    browser.evaluate("document.getElementById('EB4').click()")
    browser.type_digits("3")
    check("offline", caption(browser, "Label1"), "19,68")
    browser.send("Network.emulateNetworkConditions", {"offline": False, "latency": 0, "downloadThroughput": -1,
                                                      "uploadThroughput": -1})


def clipboard_and_pin(browser, url):
    origin = url.rstrip("/")
    browser.send("Browser.grantPermissions", {"origin": origin, "permissions": [
        "clipboardReadWrite", "clipboardSanitizedWrite"]}, session=False)
    browser.key("a", "KeyA", modifiers=2, key_code=65)
    browser.key("c", "KeyC", modifiers=2, key_code=67)
    check("Ctrl+C", browser.evaluate("navigator.clipboard.readText()"), "3,00")
    browser.evaluate("navigator.clipboard.writeText('12,5')")
    browser.key("v", "KeyV", modifiers=2, key_code=86)
    check("Ctrl+V", field(browser), "12,50")
    check("the pin shown", browser.evaluate("!document.getElementById('PinButton').hidden"), True)
    pin = browser.evaluate("(() => { const r = document.getElementById('PinButton').getBoundingClientRect();"
                           " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
    for kind in ("mousePressed", "mouseReleased"):
        browser.send("Input.dispatchMouseEvent", {"type": kind, "x": pin[0], "y": pin[1], "button": "left",
                                                  "clickCount": 1})
    time.sleep(0.5)
    in_window = "documentPictureInPicture.window && documentPictureInPicture.window.document"
    check("on top", browser.evaluate(f"!!({in_window}.getElementById('nEdit1'))"), True)
    check("the pin pressed", browser.evaluate(
        f"{in_window}.getElementById('PinButton').getAttribute('aria-pressed')"), "true")
    browser.evaluate("documentPictureInPicture.window.close()")
    browser.wait_for("document.getElementById('nEdit1') !== null")
    check("back in the page", field(browser), "12,50")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True)
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    arguments = parser.parse_args()
    page = os.path.abspath(arguments.page)
    serve = os.path.join(os.path.dirname(os.path.abspath(__file__)), "serve.py")
    server = subprocess.Popen([sys.executable, serve, "--port", "0", "--root", page, "--quiet"],
                              stdout=subprocess.PIPE, text=True)
    try:
        url = server.stdout.readline().split()[1]
        with tempfile.TemporaryDirectory() as profile:
            browser = Browser(arguments.chromium, profile, "de-DE")
            try:
                browser.open(url)
                exercise(browser)
                for ratio in (1.5, 2, 3):
                    browser.send("Emulation.setDeviceMetricsOverride",
                                 {"width": 800 + int(ratio * 10), "height": 600, "deviceScaleFactor": ratio,
                                  "mobile": False})
                    browser.wait_for(f"window.devicePixelRatio === {ratio}")
                    time.sleep(0.2)
                    print(f"smoke: at {ratio}: euro button", browser.evaluate(
                        "(() => { const c = document.querySelector('#EB11 .state0');"
                        " return c.width + 'x' + c.height + ' in ' + c.getBoundingClientRect().width.toFixed(2) +"
                        " 'x' + c.getBoundingClientRect().height.toFixed(2); })()"))
                offline(browser, url)
                clipboard_and_pin(browser, url)
                browser.open("file://" + os.path.join(page, "zelk-standalone.html"))
                error_box(browser)
            finally:
                browser.close()
    finally:
        server.terminate()
        server.wait(timeout=10)
    print("smoke: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
