#!/usr/bin/env python3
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


class VirtualDisplay:
    def __init__(self, window_manager=True, accessibility=False, size="1280x1024x24"):
        self.window_manager = window_manager
        self.accessibility = accessibility
        self.size = size
        self.processes = []
        self.env = dict(os.environ)
        self.folder = None

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="zelk-display-")
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size, "-nolisten", "tcp"],
                                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
        if self.accessibility:
            self._start_session_bus()
        if self.window_manager:
            self._start_window_manager()
        return self

    def _start_window_manager(self):
        # A window manager that dies at start (seen once under heavy load) is
        # started again, once; what it said goes into the error otherwise.
        for attempt in range(2):
            log = open(os.path.join(self.folder, f"openbox-{attempt}.log"), "wb")
            openbox = subprocess.Popen(["openbox"], env=self.env, stdout=log, stderr=subprocess.STDOUT)
            log.close()
            self.processes.append(openbox)
            try:
                wait_until(lambda: openbox.poll() is not None or self.run(
                    "xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout.count(b"window id"), "openbox to start")
            except TimeoutError:
                pass
            if openbox.poll() is None and self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout.count(
                    b"window id"):
                return
        with open(os.path.join(self.folder, "openbox-1.log"), "rb") as said:
            raise RuntimeError("openbox did not start: " + said.read().decode(errors="replace"))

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
        shutil.rmtree(self.folder, ignore_errors=True)

    def run(self, *command, timeout=30, check=False):
        return subprocess.run(command, env=self.env, capture_output=True, timeout=timeout, check=check)

    def start(self, *command, extra_env=None):
        env = dict(self.env, **(extra_env or {}))
        return subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def windows_of(self, process):
        """The ids of the mapped windows of `process` (a Popen or a process id)."""
        pid = str(getattr(process, "pid", process))
        result = self.run("xdotool", "search", "--onlyvisible", "--pid", pid)
        return [window.decode() for window in result.stdout.split()]

    def wait_for_window(self, process, timeout=20):
        """The id of the first mapped window of `process`."""
        return wait_until(lambda: self.windows_of(process), f"a window of process {getattr(process, 'pid', process)}",
                          timeout)[0]


def wait_until(condition, what, timeout=20):
    """The first true value of `condition()`, polled every 50 ms; a
    TimeoutError naming `what` after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise TimeoutError(f"timed out waiting for {what}")


def stop_gently(process, timeout=10):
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
