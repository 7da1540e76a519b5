"""Windows programs under wine64 on a private X display with openbox, for
the tests of the Win32 window: the display comes from
tests/desktop/virtual_display.py, the wine prefix is the build's own (made
once with `wineboot -i`, then reused), and the probe reads the windows back.

    with WineDesktop(arguments) as desktop:
        process = desktop.start(arguments.zelk)
        window = desktop.wait_for_window(lambda w: w["class"] == "ZelkConverterWindow", "the window")

Wine's output goes to files, never to pipes: the background programs that
the first program of a prefix starts inherit its output and would hold a
pipe open long after the program has ended. Everything the prefix runs is
stopped at the end (`wineserver -k`), so that the next test starts its own
background programs on its own display."""

import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "desktop"))

from virtual_display import VirtualDisplay, wait_until  # noqa: E402,F401

# Generous: a loaded machine with several wine prefixes busy.
TIMEOUT = 60


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", required=True, help="the folder of wine64 and wineserver")
    parser.add_argument("--prefix", required=True, help="the wine prefix of these tests")
    parser.add_argument("--zelk", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--harness", required=True)
    parser.add_argument("--unit-tests", required=True)
    parser.add_argument("--zelk-convert", help="zelk-convert.exe, for the tests that compare with it")
    arguments, rest = parser.parse_known_args()
    sys.argv[1:] = rest
    return arguments


class WineDesktop:
    def __init__(self, arguments):
        self.wine64 = os.path.join(arguments.wine, "wine64")
        self.wineserver = os.path.join(arguments.wine, "wineserver")
        self.prefix = arguments.prefix
        self.probe_program = arguments.probe
        self.display = None
        self.env = None
        self.logs = None

    def __enter__(self):
        self.logs = tempfile.mkdtemp(prefix="zelk-wine-")
        self.display = VirtualDisplay().__enter__()
        try:
            self.env = dict(self.display.env, WINEPREFIX=self.prefix, WINEDEBUG="-all")
            # A prefix's programs belong to the display that its first
            # program found: whatever is left from an earlier run goes first.
            self._wineserver("-k")
            if not os.path.isfile(os.path.join(self.prefix, "system.reg")):
                os.makedirs(self.prefix, exist_ok=True)
                self.wine("wineboot", "-i", timeout=300)
        except BaseException:
            self.display.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        try:
            self._wineserver("-k")
            self._wineserver("-w")
        finally:
            self.display.__exit__(*exc)

    def _wineserver(self, option):
        subprocess.run([self.wineserver, option], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=TIMEOUT)

    def log(self, name):
        return open(os.path.join(self.logs, name), "w+b")

    def wine(self, *command, timeout=TIMEOUT, env=None):
        """Runs a Windows program to its end: (exit code, its output).

        Each run writes to a file of its own: the first Windows program of a
        prefix starts Wine's services (wineserver, explorer, services.exe and
        more), which keep its standard output and error open and write to
        them later; in a file shared by later runs, those writes could land
        in the middle of the probe's lines."""
        with tempfile.TemporaryFile(dir=self.logs) as output:
            code = subprocess.run([self.wine64, *command], env=dict(self.env, **(env or {})),
                                  stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT,
                                  timeout=timeout).returncode
            output.seek(0)
            return code, output.read().decode(errors="replace")

    def start(self, *command, name="program", env=None):
        """Starts a Windows program and leaves it running (a Popen of wine64,
        whose exit code is the program's), with `env` added to the
        environment."""
        output = self.log(name + ".log")
        process = subprocess.Popen([self.wine64, *command], env=dict(self.env, **(env or {})), stdin=subprocess.DEVNULL,
                                   stdout=output, stderr=subprocess.STDOUT)
        process.output = output
        return process

    def output_of(self, process):
        process.output.seek(0)
        return process.output.read().decode(errors="replace")

    def windows(self, *filters):
        """Every window that the probe lists (`filters` as it takes them),
        children included, as dictionaries."""
        code, output = self.wine(self.probe_program, "windows", *filters)
        if code != 0 and not output:
            # Seen once in about forty runs, on a fresh machine: wine64 ended
            # the probe with code 1 before it wrote a line (it returns only 0
            # or 2 itself). The cause is not known; the second run is said
            # on standard error, with what Wine reports of errors this time.
            print(f"wine_desktop: the probe ended with {code} and no output; running it again", file=sys.stderr)
            code, output = self.wine(self.probe_program, "windows", *filters, env={"WINEDEBUG": "err+all"})
        if code != 0:
            raise RuntimeError(f"the probe failed with {code}: {output}")
        return [json.loads(line) for line in output.splitlines() if line.startswith("{")]

    def wait_for_window(self, matches, what, *filters, timeout=TIMEOUT):
        """The first window that `matches` (a function of the probe's
        dictionary), once there is one."""
        return wait_until(lambda: next((w for w in self.windows(*filters) if matches(w)), None), what, timeout)

    def x(self, *command, check=True):
        """An X client on the display (xdotool, xprop ...): its output."""
        return self.display.run(*command, check=check).stdout.decode()

    def net_wm_state(self, window):
        return self.x("xprop", "-id", str(window["x11"]), "_NET_WM_STATE")

    def active_x_window(self):
        return int(self.x("xdotool", "getactivewindow", check=False).strip() or 0)

    def wait_for_exit(self, process, what, timeout=TIMEOUT):
        try:
            return process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            raise AssertionError(f"{what}: the program did not end within {timeout} s; it said: "
                                 + self.output_of(process))
