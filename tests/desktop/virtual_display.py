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
        if self.accessibility:
            self._start_session_bus()
        if self.window_manager:
            self._start_window_manager()
        return self

    def _start_window_manager(self):
        log_path = os.path.join(self.folder, "openbox.log")
        # openbox in the C locale ignores, now and then on a busy machine, the
        # first key binding pressed on a new display (Alt+F4: seen in 12 of
        # 20 fresh displays, none in 30 under C.UTF-8). The locale under test
        # is the program's, not the window manager's.
        env = dict(self.env, LC_ALL="C.UTF-8", LANG="C.UTF-8")
        with open(log_path, "wb") as log:
            openbox = subprocess.Popen(["openbox"], env=env, stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(openbox)

        def ready():
            if openbox.poll() is not None:
                with open(log_path, "rb") as said:
                    raise RuntimeError(f"openbox ended with {openbox.returncode} at start: "
                                       + said.read().decode(errors="replace"))
            return b"window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout
        wait_until(ready, "openbox to start")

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

    def start(self, *command, extra_env=None, output=None):
        """`command` on the display; its standard output and error go to the
        file `output` when given, to pipes otherwise (read them, or a
        talkative program blocks once a pipe is full)."""
        env = dict(self.env, **(extra_env or {}))
        if output is not None:
            return subprocess.Popen(command, env=env, stdout=output, stderr=subprocess.STDOUT)
        return subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def windows_of(self, process):
        """The ids of the mapped windows of `process` (a Popen or a process id)."""
        pid = str(getattr(process, "pid", process))
        result = self.run("xdotool", "search", "--onlyvisible", "--pid", pid)
        return [window.decode() for window in result.stdout.split()]

    def wait_for_window(self, process, timeout=None):
        """The id of the first mapped window of `process`."""
        def mapped():
            if getattr(process, "poll", lambda: None)() is not None:
                raise RuntimeError(f"process {process.pid} ended with {process.returncode} before it mapped a window")
            return self.windows_of(process)
        return wait_until(mapped, f"a window of process {getattr(process, 'pid', process)}", timeout)[0]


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
