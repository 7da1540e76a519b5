#!/usr/bin/python3
"""A private X display for tests, scripts and benchmarks that use the program
as a person would: Xvfb on a display number it picks itself, openbox as the
window manager, and optionally a private session bus with the accessibility
bus, so that tests can read the widgets from outside over AT-SPI.

Every virtual display of the project starts here. From Python:

    with VirtualDisplay() as display:
        process = display.start(program)
        window = display.wait_for_window(process)

From a shell script, as a command that runs another one on the display and
returns its exit code:

    tests/desktop/virtual_display.py [--no-window-manager] [--accessibility]
                                     [--size WxHxD] COMMAND [ARGUMENT...]

Windows are found by the process that owns them (_NET_WM_PID), never by their
title: a title with characters beyond ASCII, such as the euro sign, does not
match under the C locale."""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# How long a test waits for anything before it fails: every wait ends as soon
# as what it waits for has happened, so only a failing run takes this long.
# The sanitizer build starts (and checks for leaks at exit) slowly on two
# cores busy with other work.
PATIENCE = 90


class VirtualDisplay:
    def __init__(self, window_manager=True, accessibility=False, size="1280x1024x24"):
        self.window_manager = window_manager
        self.accessibility = accessibility
        self.size = size
        self.processes = []
        self.env = dict(os.environ)
        self.folder = None

    def __enter__(self):
        # A with statement calls __exit__ only once __enter__ has returned:
        # a display that fails to come up takes down what it had started.
        try:
            return self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise

    def _start(self):
        self.folder = tempfile.mkdtemp(prefix="zelk-display-")
        read_end, write_end = os.pipe()
        # -noreset: by default the server resets whenever its last client
        # leaves, and a client that connects meanwhile is turned away
        # ("Failed to open the display"). Between the clients of a test
        # (xprop, xdotool, the program, the window manager) that happens.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size, "-nolisten", "tcp",
                                 "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        number = b""
        with os.fdopen(read_end, "rb") as reader:
            while not number.endswith(b"\n"):
                chunk = reader.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        self.env["DISPLAY"] = ":" + number.decode().strip()
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env["XDG_RUNTIME_DIR"] = self.folder
        os.chmod(self.folder, 0o700)
        self._settle_keyboard()
        if self.accessibility:
            self._start_session_bus()
        if self.window_manager:
            self._start_window_manager()
        return self

    def _settle_keyboard(self):
        """The first synthetic key on a new display moves the core keyboard
        from Xvfb's own device to XTEST's, and the server tells every client
        that the keyboard mapping changed. openbox then drops and makes again
        all its key grabs, and a binding pressed meanwhile is lost (Alt+F4:
        9 of 30 fresh displays on a busy machine); Qt reloads its keymap.
        One Shift, pressed before any client but xdotool is connected, makes
        that switch happen while nobody is listening."""
        self.run("xdotool", "key", "shift", check=True)

    def _start_window_manager(self):
        self.window_manager_log = os.path.join(self.folder, "openbox.log")
        # The locale under test is the program's, not the window manager's.
        env = dict(self.env, LC_ALL="C.UTF-8", LANG="C.UTF-8")
        with open(self.window_manager_log, "wb") as log:
            self.window_manager_process = subprocess.Popen(["openbox"], env=env, stdout=log,
                                                           stderr=subprocess.STDOUT)
        self.processes.append(self.window_manager_process)

        def announced():
            self.check_window_manager()
            return b"window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout
        wait_until(announced, "openbox to start")
        self._wait_for_window_manager_events()

    def _wait_for_window_manager_events(self):
        """openbox announces itself (_NET_SUPPORTING_WM_CHECK) as soon as it
        has taken the screen, and then sets itself up (theme, fonts, key
        bindings). Events that come in meanwhile, it reads off its
        connection, but then handles only when the next event arrives: its
        loop waits for the connection to have more. A window mapped in that
        time stayed unmanaged and unmapped until something else happened on
        the display, and in a test nothing does (3 of 4 first runs on a new
        machine, where the setting up is slow; managed at once when another
        client then changed a property of the root). So the display is ready
        only when openbox answers from its event loop: it sets the frame
        extents of a window of ours when asked (_NET_REQUEST_FRAME_EXTENTS).
        The question is asked again every half second until it does, each
        asking being the next event that a stalled openbox needs."""
        from Xlib import X, display as xdisplay
        from Xlib.protocol import event as xevent
        connection = xdisplay.Display(self.env["DISPLAY"])
        try:
            root = connection.screen().root
            window = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
            extents = connection.intern_atom("_NET_FRAME_EXTENTS")
            request = xevent.ClientMessage(window=window, client_type=connection.intern_atom(
                "_NET_REQUEST_FRAME_EXTENTS"), data=(32, [0, 0, 0, 0, 0]))
            asked = [0.0]

            def answered():
                self.check_window_manager()
                if window.get_full_property(extents, X.AnyPropertyType) is not None:
                    return True
                if time.monotonic() - asked[0] >= 0.5:
                    root.send_event(request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
                    connection.flush()
                    asked[0] = time.monotonic()
                return False
            wait_until(answered, "openbox to handle events")
            window.destroy()
        finally:
            connection.close()

    def check_window_manager(self):
        """A RuntimeError with openbox's log if it has ended: whatever a test
        waits for from it will then never come."""
        openbox = getattr(self, "window_manager_process", None)
        if openbox is not None and openbox.poll() is not None:
            with open(self.window_manager_log, "rb") as said:
                raise RuntimeError(f"openbox ended with {openbox.returncode}: "
                                   + said.read().decode(errors="replace"))

    def _start_session_bus(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["NO_AT_BRIDGE"] = "0"

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if self.folder is not None:
            shutil.rmtree(self.folder, ignore_errors=True)

    def run(self, *command, timeout=30, check=False):
        return subprocess.run(command, env=self.env, capture_output=True, timeout=timeout, check=check)

    def start(self, *command, extra_env=None, output=None):
        """`command` on the display; its standard output and error go to the
        file `output` when given, to pipes otherwise (read them, or a
        talkative program blocks once a pipe is full)."""
        env = dict(self.env, **(extra_env or {}))
        if output is not None:
            return subprocess.Popen(command, env=env, stdout=output, stderr=subprocess.STDOUT)
        return subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def windows_of(self, process):
        """The ids of the shown windows of `process` (a Popen or a process
        id). With the window manager, those it manages (its _NET_CLIENT_LIST)
        and has mapped in their frames: a window the program has mapped but
        openbox has not yet taken in gets no focus and no key bindings, and
        its frame is not drawn. Without it, every mapped window."""
        pid = getattr(process, "pid", process)
        if not self.window_manager:
            result = self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid))
            return [window.decode() for window in result.stdout.split()]
        return [window for window in self._managed_windows()
                if self._property_numbers(window, "_NET_WM_PID") == [pid] and self._viewable(window)]

    def _managed_windows(self):
        return [str(number) for number in self._property_numbers("-root", "_NET_CLIENT_LIST")]

    def _property_numbers(self, window, name):
        """The numbers of a window's CARDINAL or WINDOW property; [] if it
        has none (or the window is gone)."""
        where = ["-root"] if window == "-root" else ["-id", window]
        said = self.run("xprop", *where, name).stdout.decode(errors="replace")
        _, equals, values = said.partition("=") if "=" in said else said.partition("#")
        if not equals:
            return []
        return [int(value, 0) for value in values.replace(",", " ").split()]

    def _viewable(self, window):
        return "Map State: IsViewable" in self.run("xwininfo", "-id", window).stdout.decode(errors="replace")

    def wait_for_window(self, process, timeout=None):
        """The id of the first shown window of `process` (see windows_of)."""
        def shown():
            if getattr(process, "poll", lambda: None)() is not None:
                raise RuntimeError(f"process {process.pid} ended with {process.returncode} before it mapped a window")
            self.check_window_manager()
            return self.windows_of(process)
        try:
            return wait_until(shown, f"a window of process {getattr(process, 'pid', process)}", timeout)[0]
        except TimeoutError as error:
            raise TimeoutError(f"{error}; {self.describe_windows(process)}") from None

    def describe_windows(self, process):
        """What the display holds of `process`, for a report of a failed
        wait: each of its windows with its map state and parent, and what
        the window manager manages and has active."""
        pid = getattr(process, "pid", process)
        found = self.run("xdotool", "search", "--pid", str(pid)).stdout.decode().split()
        windows = []
        for window in found:
            info = self.run("xwininfo", "-id", window, "-stats", "-tree").stdout.decode(errors="replace")
            state = next((line.split(":", 1)[1].strip() for line in info.splitlines() if "Map State:" in line), "?")
            parent = next((line.split(":", 1)[1].strip() for line in info.splitlines()
                           if "Parent window id:" in line), "?")
            windows.append(f"{window} ({state}, parent {parent})")
        said = f"windows of process {pid}: {', '.join(windows) or 'none'}"
        if self.window_manager:
            alive = self.window_manager_process.poll() is None
            said += (f"; openbox {'runs' if alive else 'has ended'}, manages {self._managed_windows()}, "
                     f"active {self._property_numbers('-root', '_NET_ACTIVE_WINDOW')}")
        return said

    def capture(self, window, frame=False):
        """What `window` shows, as (width, height, RGB bytes): its client
        area, with `frame` the window manager's frame around it too."""
        ppm = self.run("import", *(["-frame"] if frame else []), "-window", window, "-depth", "8", "ppm:-",
                       check=True).stdout
        fields = ppm.split(maxsplit=4)
        assert fields[0] == b"P6" and fields[3] == b"255", fields[:4]
        width, height = int(fields[1]), int(fields[2])
        return width, height, fields[4][:width * height * 3]

    def settled_capture(self, window, frame=False, unlike=None):
        """A capture once two in a row differ in no more than a blinking
        caret, and, given `unlike` (an earlier capture), once it differs from
        that one by more: the window has drawn what it was asked to."""
        shots = [self.capture(window, frame)]

        def settled():
            time.sleep(0.2)
            shots.append(self.capture(window, frame))
            return (len(differing_columns(shots[-2], shots[-1])) <= CARET_COLUMNS
                    and (unlike is None or len(differing_columns(unlike, shots[-1])) > CARET_COLUMNS))
        wait_until(settled, "the window to be drawn" + (" anew" if unlike is not None else ""))
        return shots[-1]


# A caret is a column or two wide: the most that two captures of a window
# at rest may differ by.
CARET_COLUMNS = 2


def differing_columns(first, second):
    """The x of every column in which two captures differ (all of them when
    their sizes differ)."""
    (width, height, a), (other_width, other_height, b) = first, second
    if (width, height) != (other_width, other_height):
        return set(range(max(width, other_width)))
    return {(i // 3) % width for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]}


def wait_until(condition, what, timeout=None):
    """The first true value of `condition()`, polled every 50 ms; a
    TimeoutError naming `what` after `timeout` seconds (PATIENCE if None)."""
    timeout = PATIENCE if timeout is None else timeout
    started = time.monotonic()
    deadline = started + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TimeoutError(f"timed out after {time.monotonic() - started:.0f} s waiting for {what}")
        time.sleep(0.05)


def stop_gently(process, timeout=PATIENCE):
    """SIGTERM, then the exit code (SIGKILL after `timeout`, failing)."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise


def main():
    parser = argparse.ArgumentParser(
        description="Runs COMMAND on a private virtual X display and returns its exit code.")
    parser.add_argument("--no-window-manager", action="store_true", help="start no window manager")
    parser.add_argument("--accessibility", action="store_true", help="start a session bus and the accessibility bus")
    parser.add_argument("--size", default="1280x1024x24", help="the screen, WIDTHxHEIGHTxDEPTH")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="the command and its arguments")
    arguments = parser.parse_args()
    # A SIGTERM (from timeout, say) ends the command and takes the display down with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    if not arguments.command:
        parser.error("no command given")
    with VirtualDisplay(window_manager=not arguments.no_window_manager, accessibility=arguments.accessibility,
                        size=arguments.size) as display:
        return subprocess.run(arguments.command, env=display.env).returncode


if __name__ == "__main__":
    sys.exit(main())
