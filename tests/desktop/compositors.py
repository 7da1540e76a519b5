"""Real desktop compositors on headless back ends, each in a private runtime
folder with a private session bus and the accessibility bus, for tests that
use the program as a person would on today's desktops:

  Mutter   GNOME's compositor, mutter --headless --wayland, with its Xwayland
  KWin     KDE's compositor, kwin_wayland --virtual --xwayland
  Sway     a tiling compositor, WLR_BACKENDS=headless, Xwayland optional
  I3       a tiling X11 window manager on Xvfb

A compositor that cannot run here raises Unavailable with the reason, which
the tests turn into a skip; every other failure to start is an error."""

import glob
import os
import shutil
import subprocess
import tempfile
import threading
import time

from virtual_display import PATIENCE, VirtualDisplay, stop_gently, wait_until  # noqa: F401 (for the tests)


class Unavailable(Exception):
    """The compositor cannot run on this machine; the message says why."""


def wait_for(condition, what, timeout=PATIENCE):
    """The first true value of `condition()`; see virtual_display.wait_until."""
    return wait_until(condition, what, timeout)


class Session:
    """What every compositor here gets: a 0700 runtime folder, a session bus
    with the accessibility bus, and an environment free of the caller's
    display, bus and platform settings."""

    name = "session"

    def __init__(self):
        self.processes = []
        self.extra_folders = []
        self.folder = None
        self.env = None

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix=f"zelk-{self.name}-")
        os.chmod(self.folder, 0o700)
        env = dict(os.environ)
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                         "AT_SPI_BUS_ADDRESS", "SWAYSOCK", "I3SOCK", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                         "QT_SCALE_FACTOR", "WAYLAND_DEBUG"):
            env.pop(variable, None)
        env.update({"XDG_RUNTIME_DIR": self.folder, "HOME": self.folder,
                    "XDG_CONFIG_HOME": os.path.join(self.folder, "config")})
        # The caller's locale, C.UTF-8 when it names none.
        env.setdefault("LC_ALL", env.get("LANG") or "C.UTF-8")
        self.env = env
        try:
            self._start_session_bus()
            self.start_compositor()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        for folder in [self.folder] + self.extra_folders:
            shutil.rmtree(folder, ignore_errors=True)

    def start_compositor(self):
        raise NotImplementedError

    def _start_session_bus(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self.background(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"], "at-spi")

    def background(self, command, log_name, env=None):
        """Starts a helper process of the session, its output in a log file."""
        with open(self.log_path(log_name), "wb") as log:
            process = subprocess.Popen(command, env=env or self.env, stdout=log, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def log_path(self, log_name):
        return os.path.join(self.folder, log_name + ".log")

    def log(self, log_name):
        try:
            with open(self.log_path(log_name), "rb") as log:
                return log.read().decode(errors="replace")
        except FileNotFoundError:
            return ""

    def run(self, *command, timeout=60, check=False, env=None):
        return subprocess.run(command, env=env or self.env, capture_output=True, timeout=timeout, check=check)

    def start_program(self, command, extra_env=None):
        """The program under test: output to pipes, its own process group."""
        env = dict(self.env, **(extra_env or {}))
        return subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                stdin=subprocess.DEVNULL)

    def _wait_alive(self, process, log_name, condition, what, timeout=PATIENCE):
        def alive_and(condition=condition):
            if process.poll() is not None:
                raise RuntimeError(f"{self.name} ended with {process.returncode} before {what}:\n"
                                   + self.log(log_name)[-3000:])
            return condition()
        return wait_for(alive_and, what, timeout)


class X11Session(Session):
    """A session in which X11 programs run: DISPLAY and XAUTHORITY are set."""

    def x11_window_manager_ready(self):
        result = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")
        return result.returncode == 0 and b"window id" in result.stdout

    def find_window(self, pid, timeout=PATIENCE):
        """The id of the mapped top-level window of process `pid`."""
        def search():
            result = self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid))
            return result.stdout.split()[:1]
        return wait_for(search, f"a mapped window of process {pid}", timeout)[0].decode()


class Mutter(X11Session):
    name = "mutter"

    def start_compositor(self):
        if shutil.which("mutter") is None:
            raise Unavailable("mutter is not installed")
        socket = "zelk-mutter"
        mutter = self.background(["mutter", "--headless", "--wayland", "--virtual-monitor", "1280x1024",
                                  f"--wayland-display={socket}"], self.name)
        # Mutter starts its Xwayland itself and names its display in the log.
        line = self._wait_alive(mutter, self.name, lambda: [
            l for l in self.log(self.name).splitlines() if "Using public X11 display" in l], "its X display")[0]
        display = line.split("Using public X11 display ")[1].split(",")[0].strip()
        authority = self._wait_alive(mutter, self.name, lambda: glob.glob(
            os.path.join(self.folder, ".mutter-Xwaylandauth.*")), "its X authority file")[0]
        self.env.update({"DISPLAY": display, "XAUTHORITY": authority, "WAYLAND_DISPLAY": socket,
                         "XDG_SESSION_TYPE": "wayland"})
        self._wait_alive(mutter, self.name, self.x11_window_manager_ready, "its window manager on X11")


class KWin(X11Session):
    name = "kwin"

    def start_compositor(self):
        program = shutil.which("kwin_wayland")
        if program is None:
            raise Unavailable("kwin_wayland is not installed")
        program = self._runnable_copy(program)
        socket = "zelk-kwin"
        # KWin starts the programs named after its options once its Xwayland
        # is up, with DISPLAY and XAUTHORITY set: this one writes them down.
        said = os.path.join(self.folder, "kwin-display")
        tell = os.path.join(self.folder, "tell-display")
        with open(tell, "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n%s\\n" "$DISPLAY" "$XAUTHORITY" >"{said}.new" && mv "{said}.new" "{said}"\n')
        os.chmod(tell, 0o700)
        kwin = self.background([program, "--virtual", "--xwayland", "--socket", socket, "--width", "1280",
                                "--height", "1024", "--no-lockscreen", "--no-global-shortcuts",
                                tell], self.name)
        self._wait_alive(kwin, self.name, lambda: os.path.exists(said), "its X display")
        with open(said) as f:
            display, authority = (f.read().splitlines() + ["", ""])[:2]
        self.env.update({"DISPLAY": display, "WAYLAND_DISPLAY": socket, "XDG_SESSION_TYPE": "wayland"})
        if authority:
            self.env["XAUTHORITY"] = authority
        self._wait_alive(kwin, self.name, self.x11_window_manager_ready, "its window manager on X11")

    def _runnable_copy(self, program):
        # Debian gives kwin_wayland the file capability cap_sys_resource (for
        # real-time scheduling). Where the capability bounding set lacks it,
        # as in unprivileged containers, the kernel refuses to execute the
        # file at all (EPERM); a copy carries no capability and runs.
        try:
            subprocess.run([program, "--version"], capture_output=True, timeout=60, env=self.env)
            return program
        except PermissionError:
            copy = os.path.join(self.folder, "kwin_wayland")
            shutil.copy(program, copy)
            return copy


class Sway(X11Session):
    """sway on its headless back end; with `xwayland` it runs Xwayland too
    and sets DISPLAY, without it a program can reach it on Wayland only."""

    name = "sway"

    def __init__(self, xwayland=False):
        super().__init__()
        self.xwayland = xwayland

    def start_compositor(self):
        if shutil.which("sway") is None:
            raise Unavailable("sway is not installed")
        # sway keeps its configuration and sockets in a runtime folder of its
        # own; clients reach the sockets by absolute path.
        runtime = tempfile.mkdtemp(prefix="zelk-sway-runtime-")
        self.extra_folders.append(runtime)
        config = os.path.join(runtime, "sway.config")
        with open(config, "w") as f:
            f.write("xwayland {}\n".format("force" if self.xwayland else "disable"))
            f.write("output HEADLESS-1 resolution 1280x1024\n")
            f.write("default_border normal\n")
        env = dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman",
                   XDG_RUNTIME_DIR=runtime)
        command = ["sway", "--config", config]
        if os.geteuid() == 0:
            # sway refuses to run as root: it runs as nobody here. Programs
            # started as root still reach its sockets.
            command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] + command
            os.chown(runtime, *self._nobody())
        sway = self.background(command, self.name, env=env)
        ipc = self._wait_alive(sway, self.name, lambda: glob.glob(os.path.join(runtime, "sway-ipc.*.sock")),
                               "its IPC socket")[0]
        self.env["SWAYSOCK"] = ipc
        self._wait_alive(sway, self.name, lambda: self.run("swaymsg", "-t", "get_version").returncode == 0,
                         "its IPC to answer")
        socket = self._wait_alive(sway, self.name, lambda: [
            p for p in glob.glob(os.path.join(runtime, "wayland-*")) if not p.endswith(".lock")],
            "its Wayland socket")[0]
        self.env.update({"WAYLAND_DISPLAY": socket, "XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "sway"})
        if self.xwayland:
            said = os.path.join(runtime, "sway-display")
            self.run("swaymsg", "exec", f'printf "%s\\n" "$DISPLAY" >"{said}.new" && mv "{said}.new" "{said}"',
                     check=True)
            self._wait_alive(sway, self.name, lambda: os.path.exists(said), "its X display")
            with open(said) as f:
                self.env["DISPLAY"] = f.read().strip()
            if os.geteuid() == 0:
                # Xwayland admits its owner only; its owner lets root in.
                self._wait_alive(sway, self.name, lambda: self.run(
                    "setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                    "xhost", "+si:localuser:root").returncode == 0, "Xwayland to admit root", timeout=60)
            self._wait_alive(sway, self.name, lambda: self.run("xprop", "-root").returncode == 0,
                             "its Xwayland to answer")

    @staticmethod
    def _nobody():
        import pwd
        entry = pwd.getpwnam("nobody")
        return entry.pw_uid, entry.pw_gid

    def tree(self):
        import json
        return json.loads(self.run("swaymsg", "-t", "get_tree", check=True).stdout)

    def find_view(self, pid):
        """Sway's node for the window of process `pid`, and whether it floats."""
        return find_in_tree(self.tree(), lambda node: node.get("pid") == pid and node.get("type") in (
            "con", "floating_con"))


class I3(X11Session):
    """i3 on Xvfb, with a configuration that binds no keys."""

    name = "i3"

    def start_compositor(self):
        if shutil.which("i3") is None:
            raise Unavailable("i3 is not installed")
        # The shared virtual display, without its own window manager and bus.
        self.xvfb = VirtualDisplay(window_manager=False)
        self.xvfb.__enter__()
        self.env["DISPLAY"] = self.xvfb.env["DISPLAY"]
        config = os.path.join(self.folder, "i3.config")
        with open(config, "w") as f:
            f.write("font pango:DejaVu Sans 9\n")
        i3 = self.background(["i3", "-c", config], self.name)
        self._wait_alive(i3, self.name, self.x11_window_manager_ready, "its window manager")

    def __exit__(self, *exc):
        super().__exit__(*exc)
        if getattr(self, "xvfb", None) is not None:
            self.xvfb.__exit__(*exc)

    def tree(self):
        import json
        return json.loads(self.run("i3-msg", "-t", "get_tree", check=True).stdout)

    def find_view(self, window_id):
        """i3's node for X window `window_id`, and whether it floats."""
        return find_in_tree(self.tree(), lambda node: node.get("window") == window_id)


def find_in_tree(tree, matches):
    """The first node of an i3 or sway layout tree (i3-msg/swaymsg -t get_tree)
    that `matches`, and whether it floats; None when there is none."""
    def walk(node, floating):
        if matches(node):
            yield node, floating
        for child in node.get("nodes", []):
            yield from walk(child, floating)
        for child in node.get("floating_nodes", []):
            yield from walk(child, True)
    return next(walk(tree, False), None)


def cpu_ticks(pid):
    """User plus system time of the whole process so far, in clock ticks."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


class X11WindowWatch:
    """Watches top-level windows from outside, on a connection of its own
    served by a thread of its own, and notes for each when it was mapped and
    when it got a ConfigureNotify (monotonic seconds). Started before the
    program, it sees every mapping: the root window, watched from the start,
    reports a window mapped as its child, and a window manager's frame mapped
    as its child along with the reparenting of the window into that frame.
    A window's own configure events are reported on the window alone, which
    can be watched only once it exists: the thread asks for them as soon as
    the root reports the window's creation, then reads whether the window
    was mapped already (the program was quicker); `watched_after_mapping`
    tells so."""

    def __init__(self, display_name):
        from Xlib import X, display
        self._X = X
        self.display = display.Display(display_name)
        # Windows can be gone by the time a request about them arrives.
        self.display.set_error_handler(lambda *args: None)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self._lock = threading.Lock()
        self._mapped = {}  # window id: monotonic time of its (or its frame's) first mapping
        self._configures = {}  # window id: [monotonic time of each ConfigureNotify]
        self._frame_of = {}  # window id: the frame it was reparented into
        self._late = set()  # windows whose configure events were asked for after their mapping
        self._caught_up_to = 0.0
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._serve, name="x11-window-watch", daemon=True)
        self._thread.start()

    def _serve(self):
        import select
        while not self._stop.is_set():
            select.select([self.display.fileno()], [], [], 0.05)
            self._take_in()
            # A round trip: every event the server sent before `now` is in.
            now = time.monotonic()
            self.display.sync()
            self._take_in()
            with self._lock:
                self._caught_up_to = now

    def _take_in(self):
        X = self._X
        while self.display.pending_events():
            event = self.display.next_event()
            now = time.monotonic()
            with self._lock:
                if event.type == X.CreateNotify and event.parent == self.root:
                    self._watch(event.window)
                elif event.type == X.ReparentNotify:
                    self._frame_of[event.window.id] = event.parent.id
                elif event.type == X.MapNotify:
                    self._mapped.setdefault(event.window.id, now)
                    for window, frame in self._frame_of.items():
                        if frame == event.window.id:
                            self._mapped.setdefault(window, now)
                elif event.type == X.ConfigureNotify and event.event == event.window:
                    self._configures.setdefault(event.window.id, []).append(now)

    def _watch(self, window):
        window.change_attributes(event_mask=self._X.StructureNotifyMask)
        try:
            # A reply, so the request above has taken effect: mapped now
            # means mapped before the watch began.
            if window.get_attributes().map_state != self._X.IsUnmapped:
                self._late.add(window.id)
        except Exception:  # gone already
            pass

    def caught_up(self, moment):
        """Whether every event the server sent up to `moment` is taken in."""
        with self._lock:
            return self._caught_up_to >= moment

    def mapped_at(self, window_id):
        with self._lock:
            return self._mapped.get(window_id)

    def configures(self, window_id):
        with self._lock:
            return list(self._configures.get(window_id, []))

    def watched_after_mapping(self, window_id):
        with self._lock:
            return window_id in self._late

    def seen(self):
        """What was seen, for a failure's message."""
        with self._lock:
            return {"mapped": dict(self._mapped), "frames": dict(self._frame_of),
                    "configured": {window: len(times) for window, times in self._configures.items()}}

    def close(self):
        self._stop.set()
        self._thread.join()
        self.display.close()


# libwayland stamps each line of its WAYLAND_DEBUG log with the wall clock in
# microseconds, kept in 32 bits: the stamps wrap every 71 minutes.
WAYLAND_STAMP_WRAP = 2 ** 32


def wayland_stamp_now():
    """The current time as libwayland stamps its debug log."""
    return time.time_ns() // 1000 % WAYLAND_STAMP_WRAP


def wayland_seconds_between(earlier, later):
    """Seconds from one stamp of the debug log to a later one, across a wrap."""
    return (later - earlier) % WAYLAND_STAMP_WRAP / 1e6


def wayland_mapping(debug_log):
    """From a WAYLAND_DEBUG=client log: the stamp of the window's mapping (its
    first committed buffer) and the seconds after it at which each later
    xdg_toplevel.configure arrived; None while the window is not mapped."""
    import re
    line_pattern = re.compile(r"^\[\s*(\d+)\.(\d{3})\]\s*(->)?\s*(\S+)@(\d+)\.(\w+)\((.*)")
    mapped_at = None
    attached = False
    configures = []
    # The log is in the order of events: whatever comes after the mapping's
    # line happened after it.
    for line in debug_log.splitlines():
        match = line_pattern.match(line)
        if not match:
            continue
        milliseconds, microseconds, request, interface, _, message, arguments = match.groups()
        at = int(milliseconds) * 1000 + int(microseconds)
        if request and interface == "wl_surface" and message == "attach" and "nil" not in arguments:
            attached = True
        elif request and interface == "wl_surface" and message == "commit" and attached and mapped_at is None:
            mapped_at = at
        elif not request and interface == "xdg_toplevel" and message == "configure" and mapped_at is not None:
            configures.append(wayland_seconds_between(mapped_at, at))
    if mapped_at is None:
        return None
    return mapped_at, configures


def wakeups(pid):
    """Context switches of all the process's threads so far: each is a time
    the process woke up (or was woken) to do something."""
    total = 0
    for task in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(task) as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:  # a thread that ended meanwhile
            pass
    return total
