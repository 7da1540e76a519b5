#!/usr/bin/python3
"""Zelk on today's desktops, each a real compositor on a headless back end:

  compositor_test.py ZELK mutter          GNOME's, with Xwayland
  compositor_test.py ZELK kwin            KDE's, with Xwayland
  compositor_test.py ZELK sway            tiling, Wayland only
  compositor_test.py ZELK sway-xwayland   tiling, with Xwayland
  compositor_test.py ZELK i3              tiling, X11 (Xvfb)

Where an X server is reachable Zelk must run on X11 and be kept on top by
the compositor; on Wayland alone it runs natively and says that staying on
top is left to the desktop. Under the tiling managers the window floats and
settles: fewer than 5 configure events in the 5 s after it is mapped, and no
processor time once its caret has stopped blinking. Every wait is for what
it waits for (a window, a property, an accessible value, an exit) and ends
as soon as that has happened. Everywhere a currency is
chosen through the accessible action of its flag button, an amount is typed
as key events and the result is read back over AT-SPI, and closing the
window ends the program with 0.

One session per process: the AT-SPI library binds to one bus for good. Exits
77 (a skip for ctest) when the compositor cannot run here, saying why."""

import os
import subprocess
import sys
import time
import unittest
import warnings

import compositors
from accessible_window import AccessibleWindow
from compositors import PATIENCE, wait_for

ZELK = None
KIND = None
SKIP = 77
WAYLAND_NOTICE = "keeping the window on top is left to the desktop"
CARET_STOPS_AFTER = 10.0  # idle seconds after which the caret stops blinking
SETTLING = 5.0  # seconds after the mapping in which configure events are counted
QUIET = 3.0  # seconds without a wake-up that make the program idle

SESSIONS = {
    "mutter": compositors.Mutter,
    "kwin": compositors.KWin,
    "sway": lambda: compositors.Sway(xwayland=False),
    "sway-xwayland": lambda: compositors.Sway(xwayland=True),
    "i3": compositors.I3,
}


class OnDesktop(unittest.TestCase):
    session = None
    process = None
    stderr_path = None

    @classmethod
    def setUpClass(cls):
        try:
            cls.session = SESSIONS[KIND]().__enter__()
        except compositors.Unavailable as reason:
            print(f"SKIP: {KIND} cannot run here: {reason}", file=sys.stderr)
            sys.exit(SKIP)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = cls.session.env["DBUS_SESSION_BUS_ADDRESS"]

    @classmethod
    def tearDownClass(cls):
        if cls.session is not None:
            cls.session.__exit__(None, None, None)

    def start_zelk(self, extra_env=None):
        self.stderr_path = os.path.join(self.session.folder, "zelk.stderr")
        env = dict(self.session.env, **(extra_env or {}))
        env.pop("QT_QPA_PLATFORM", None)
        with open(self.stderr_path, "wb") as stderr:
            self.process = subprocess.Popen([ZELK], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                            stderr=stderr)
        self.addCleanup(self.stop_zelk)
        return self.process

    def stop_zelk(self):
        if self.process is not None and self.process.poll() is None:
            compositors.stop_gently(self.process)

    def exit_code(self, process):
        """Zelk's exit code once it has ended; a failure that says where it
        waits and what it last said and heard (the protocol log with
        WAYLAND_DEBUG) if it is still running after PATIENCE seconds."""
        try:
            return process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            waits = []
            for task in sorted(os.listdir(f"/proc/{process.pid}/task")):
                try:
                    with open(f"/proc/{process.pid}/task/{task}/wchan") as wchan:
                        waits.append(wchan.read())
                except OSError:
                    pass
            self.fail(f"still running {PATIENCE} s after it was told to close; its threads wait in {waits}; "
                      f"the end of its standard error:\n{self.zelk_stderr()[-6000:]}")

    def zelk_stderr(self):
        with open(self.stderr_path, "rb") as f:
            return f.read().decode(errors="replace")

    def convert(self, tree, type_amount):
        """Chooses the lira by its button's action, types 1234.5 and reads
        the result: the C.UTF-8 separators are "." and ","."""
        euro_field = tree.control("nEdit1")
        result = tree.control("Label1")
        code = tree.control("Label3")
        wait_for(lambda: tree.text_of(euro_field) == "0.00", "the zero amount")
        tree.press(tree.control("EB0"))
        wait_for(lambda: code.get_name() == "ITL", "the currency code ITL")
        type_amount("1234.5")
        try:
            wait_for(lambda: tree.text_of(euro_field) == "1234.50", "the typed amount 1234.50")
        except TimeoutError as timeout:
            raise AssertionError(f"{timeout}; the field holds {tree.text_of(euro_field)!r}") from None
        wait_for(lambda: result.get_name() == "2,390,325.31", "the converted amount 2,390,325.31")

    def assert_goes_idle(self):
        """Once the caret has stopped blinking (CARET_STOPS_AFTER seconds
        after the last input) the program takes no processor time and wakes
        up no more: QUIET seconds without either must come. The blinking
        caret wakes it about 8 to 22 times a second, at less than a clock
        tick of processor time, so wake-ups are what show it blinking."""
        samples = []  # (monotonic time, clock ticks, wake-ups)

        def quiet():
            now = time.monotonic()
            samples.append((now, compositors.cpu_ticks(self.process.pid), compositors.wakeups(self.process.pid)))
            earlier = [sample for sample in samples if sample[0] <= now - QUIET]
            return bool(earlier) and earlier[-1][1:] == samples[-1][1:]
        try:
            wait_for(quiet, f"{QUIET:.0f} s without a wake-up", CARET_STOPS_AFTER + PATIENCE)
        except TimeoutError as timeout:
            then = [sample for sample in samples if sample[0] <= samples[-1][0] - QUIET][-1]
            raise AssertionError(f"{timeout}: still {samples[-1][1] - then[1]} clock ticks and "
                                 f"{samples[-1][2] - then[2]} wake-ups in the last {QUIET:.0f} s") from None

    def assert_x11_and_kept_on_top(self, window):
        def state():
            said = self.session.run("xprop", "-id", window, "_NET_WM_STATE").stdout.decode()
            return "_NET_WM_STATE_ABOVE" in said and said
        wait_for(state, "_NET_WM_STATE_ABOVE on the window")
        self.assertNotIn(WAYLAND_NOTICE, self.zelk_stderr())

    def type_x11(self, window):
        def type_amount(amount):
            self.session.run("xdotool", "windowactivate", "--sync", window, check=True)
            self.session.run("xdotool", "type", "--delay", "30", amount, check=True)
        return type_amount

    def close_x11(self, window):
        self.session.run("wmctrl", "-i", "-c", window, check=True)
        self.assertEqual(self.exit_code(self.process), 0, self.zelk_stderr())


class StackingDesktop(OnDesktop):
    """mutter and kwin, each with its Xwayland: the session says Wayland
    (XDG_SESSION_TYPE, WAYLAND_DISPLAY), and Zelk still runs on X11."""

    def test_runs_on_x11_kept_on_top_and_converts(self):
        process = self.start_zelk()
        window = self.session.find_window(process.pid)
        self.assert_x11_and_kept_on_top(window)
        # Taken in and activated, the window no longer asks for a fixed size,
        # so the desktop offers to maximise it.
        wait_for(lambda: b"_NET_WM_ACTION_MAXIMIZE_HORZ" in self.session.run(
            "xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS").stdout, "the desktop to offer maximising")
        tree = AccessibleWindow(process.pid)
        self.convert(tree, self.type_x11(window))
        self.close_x11(window)


class TilingX11(OnDesktop):
    """i3 on Xvfb: the window floats, settles, idles and converts."""

    def test_floats_settles_idles_and_converts(self):
        # Watching from before the start, so that the mapping cannot be missed.
        watch = compositors.X11WindowWatch(self.session.env["DISPLAY"])
        self.addCleanup(watch.close)
        process = self.start_zelk()
        window = self.session.find_window(process.pid)
        mapped_at = wait_for(lambda: watch.mapped_at(int(window)), "the window's mapping among the X events")
        # The measured interval itself: every event of the SETTLING seconds
        # after the mapping.
        wait_for(lambda: watch.caught_up(mapped_at + SETTLING), f"the X events of the {SETTLING:.0f} s after mapping")
        if watch.watched_after_mapping(int(window)):
            print(f"note: the watch on window {window} began after its mapping; configure events before that "
                  "are not counted", file=sys.stderr)
        configures = [at for at in watch.configures(int(window)) if mapped_at <= at <= mapped_at + SETTLING]
        self.assertLess(len(configures), 5, f"{len(configures)} configure events in the {SETTLING:.0f} s after "
                                            "mapping")

        view = wait_for(lambda: self.session.find_view(int(window)), "the window in i3's tree")
        self.assertTrue(view[1], "i3 tiles the window instead of floating it")
        self.assert_x11_and_kept_on_top(window)

        tree = AccessibleWindow(process.pid)
        self.convert(tree, self.type_x11(window))
        self.assert_goes_idle()
        self.close_x11(window)


class WaylandOnly(OnDesktop):
    """sway without Xwayland: Zelk runs natively, says that staying on top is
    the desktop's business, floats, settles, idles and converts."""

    def test_maps_natively_floats_settles_idles_converts_and_closes(self):
        process = self.start_zelk({"WAYLAND_DEBUG": "client"})
        view = wait_for(lambda: self.session.find_view(process.pid), "zelk's window in sway's tree")
        node, floating = view
        self.assertEqual(node.get("shell"), "xdg_shell", "not a Wayland window")
        self.assertEqual(node.get("app_id"), "io.github.zelk.Zelk")
        self.assertTrue(floating, "sway tiles the window instead of floating it")
        notice = [line for line in self.zelk_stderr().splitlines() if WAYLAND_NOTICE in line]
        self.assertEqual(len(notice), 1, "the Wayland notice is not one line on standard error")
        # sway decorates the window itself, so Qt need not load a GL driver
        # to ask whether it may draw decorations of its own.
        with open(f"/proc/{process.pid}/maps") as maps:
            drivers = {line.split()[-1] for line in maps if "/dri/" in line or "libLLVM" in line}
        self.assertEqual(drivers, set(), "a GL driver was loaded")

        # The protocol log of the SETTLING seconds after mapping, the
        # measured interval itself; libwayland writes each event as it
        # arrives, stamped with the wall clock.
        mapped_at = wait_for(lambda: compositors.wayland_mapping(self.zelk_stderr()),
                             "the window's first committed buffer")[0]
        since = compositors.wayland_seconds_between(mapped_at, compositors.wayland_stamp_now())
        self.assertLess(since, PATIENCE, "the debug log's stamps are not the wall clock's microseconds")
        wait_for(lambda: compositors.wayland_seconds_between(mapped_at, compositors.wayland_stamp_now()) > SETTLING,
                 f"the end of the {SETTLING:.0f} s after mapping")
        configures = [after for after in compositors.wayland_mapping(self.zelk_stderr())[1] if after <= SETTLING]
        self.assertLess(len(configures), 5, f"{len(configures)} configure events in the {SETTLING:.0f} s after "
                                            "mapping")

        tree = AccessibleWindow(process.pid)
        keyboard = []

        def type_amount(amount):
            # wtype makes a new virtual keyboard each time, and sway loses the
            # press of its very first key while it sets that keyboard up: the
            # first key is a Shift, which types nothing either way. The
            # headless seat has no keyboard of its own, so wtype then stays,
            # asleep, and the window keeps the keyboard focus (and a blinking
            # caret) until the idle check is done.
            keyboard.append(subprocess.Popen(["wtype", "-d", "30", "-k", "Shift_L", amount, "-s", "600000"],
                                             env=self.session.env))
            self.addCleanup(compositors.stop_gently, keyboard[0])
        self.convert(tree, type_amount)
        self.assertTrue(tree.is_focused(tree.control("nEdit1")), "the euro field lost the focus")
        self.assert_goes_idle()
        compositors.stop_gently(keyboard[0])

        self.session.run("swaymsg", f"[pid={process.pid}] kill", check=True)
        self.assertEqual(self.exit_code(process), 0, self.zelk_stderr()[-2000:])


class TilingXwayland(OnDesktop):
    """sway with Xwayland: Zelk runs on X11 through it and floats."""

    def test_runs_on_x11_floats_and_converts(self):
        process = self.start_zelk()
        window = self.session.find_window(process.pid)
        view = wait_for(lambda: self.session.find_view(process.pid), "zelk's window in sway's tree")
        self.assertEqual(view[0].get("shell"), "xwayland")
        self.assertTrue(view[1], "sway tiles the window instead of floating it")
        self.assertNotIn(WAYLAND_NOTICE, self.zelk_stderr())
        tree = AccessibleWindow(process.pid)
        self.convert(tree, self.type_x11(window))
        self.session.run("swaymsg", f"[pid={process.pid}] kill", check=True)
        self.assertEqual(self.exit_code(process), 0, self.zelk_stderr()[-2000:])


CASES = {
    "mutter": StackingDesktop,
    "kwin": StackingDesktop,
    "i3": TilingX11,
    "sway": WaylandOnly,
    "sway-xwayland": TilingXwayland,
}

if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    ZELK = os.path.abspath(sys.argv[1])
    KIND = sys.argv[2]
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(CASES[KIND])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
