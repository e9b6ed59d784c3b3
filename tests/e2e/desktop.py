"""A private X desktop for end-to-end runs of the real tarvik.

Starts Xvfb on the first free display from 140 on, a session D-Bus, the accessibility bus, an
optional window manager and the app, each as its own process; stop() ends them by process id.
Everything the run leaves (the app's log, screenshots) goes to an artifacts folder.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77  # ctest's SKIP_RETURN_CODE for these tests


class Failure(Exception):
    pass


def wait_until(check, seconds, what):
    deadline = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


def free_display():
    for number in range(140, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % number) and not os.path.exists(
            "/tmp/.X%d-lock" % number
        ):
            return number
    raise Failure("no free X display between :140 and :199")


class Desktop:
    def __init__(self, binary, artifacts, window_manager, app_args=(), screen="1280x800",
                 monitors=(), app_env=None, settings=None):
        """monitors: (name, "WxH+X+Y") pairs that split the one X screen into RandR monitors;
        app_env: environment variables for the app alone; settings: the kept settings the app
        finds at its first start (settings.json's keys and values)."""
        self.binary = binary
        self.app_args = list(app_args)
        self.app_env = dict(app_env or {})
        self.artifacts = artifacts
        self.window_manager = window_manager
        self.screen_size = screen
        self.monitors = monitors
        self.processes = []  # (name, pid), in start order
        self.app = None
        self.work = tempfile.mkdtemp(prefix="tarvik-e2e-")
        os.chmod(self.work, 0o700)
        self.log_path = os.path.join(artifacts, "tarvik.log")
        self.env = dict(os.environ)
        for name in ("AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.env["XDG_RUNTIME_DIR"] = self.work
        # A fresh home: the app starts with its default settings and keeps none of them.
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            path = os.path.join(self.work, name.lower())
            os.mkdir(path)
            self.env[name] = path
        if settings:
            self.write_settings(settings)

    def app_folder(self, kind):
        """The app's folder under XDG_CONFIG_HOME or XDG_DATA_HOME (kind)."""
        return os.path.join(self.env[kind], "Tarvik", "Tarvik")

    def write_settings(self, settings):
        folder = self.app_folder("XDG_CONFIG_HOME")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "settings.json"), "w") as f:
            json.dump(settings, f)

    def spawn(self, name, args, **options):
        process = subprocess.Popen(args, env=self.env, **options)
        self.processes.append((name, process.pid))
        return process

    def start(self):
        os.makedirs(self.artifacts, exist_ok=True)
        display = free_display()
        # -noreset: the monitors would vanish with the server's reset when its last client leaves.
        self.spawn("Xvfb", ["Xvfb", ":%d" % display, "-screen", "0", self.screen_size + "x24",
                            "-nolisten", "tcp", "-noreset"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: os.path.exists("/tmp/.X11-unix/X%d" % display), 20, "Xvfb")
        self.env["DISPLAY"] = ":%d" % display
        for index, (name, geometry) in enumerate(self.monitors):
            self.add_monitor(name, geometry, replacing_the_screen=index == 0)
        self.start_session_bus()
        self.spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if self.window_manager:
            self.spawn("openbox", ["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # A window mapped before the window manager runs is never managed: its size limits
            # would not hold.
            wait_until(self.window_manager_running, 20, "openbox to manage the display")
        time.sleep(0.5)
        # This process reads the accessibility tree: it talks to the same buses as the app.
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
        open(self.log_path, "w").close()
        self.start_app()

    def start_app(self):
        """Starts tarvik with the app arguments; its log is added to the artifacts' log."""
        app_env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       **self.app_env)
        self.log_start = os.path.getsize(self.log_path)
        log = open(self.log_path, "a")
        self.app = subprocess.Popen([self.binary] + self.app_args, env=app_env, stdout=log,
                                    stderr=subprocess.STDOUT)
        self.processes.append(("tarvik", self.app.pid))

    def kill_app(self):
        """Kills tarvik at once, as a crash or a power cut would."""
        self.app.kill()
        self.app.wait(timeout=10)
        self.processes.remove(("tarvik", self.app.pid))

    def restart_app(self):
        """Closes the app's window as a user would and starts the app again in the same home."""
        window = self.window()
        subprocess.run(["wmctrl", "-i", "-c", hex(int(window))], env=self.env, check=True,
                       timeout=10)
        # A quit waits for a data load under way: the sanitizer build loads about ten times slower.
        self.app.wait(timeout=60)
        self.processes.remove(("tarvik", self.app.pid))
        self.start_app()

    def add_monitor(self, name, geometry, replacing_the_screen=False):
        size, x, y = re.match(r"(\d+x\d+)\+(\d+)\+(\d+)", geometry).groups()
        width, height = size.split("x")
        # The physical size only sets the reported DPI: about 96.
        layout = "%s/%dx%s/%d+%s+%s" % (width, int(width) * 254 // 960, height,
                                      int(height) * 254 // 960, x, y)
        subprocess.run(["xrandr", "--setmonitor", name, layout,
                        "screen" if replacing_the_screen else "none"],
                       env=self.env, check=True, capture_output=True, timeout=10)

    def remove_monitor(self, name):
        subprocess.run(["xrandr", "--delmonitor", name], env=self.env, check=True,
                       capture_output=True, timeout=10)

    def window_manager_running(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True, timeout=10).stdout
        return "window id" in out

    def start_session_bus(self):
        out = subprocess.run(
            ["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
            env=self.env, capture_output=True, text=True, check=True).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = out[0]
        self.processes.append(("dbus-daemon", int(out[1])))

    def alive(self):
        return self.app is not None and self.app.poll() is None

    def stop(self):
        for name, pid in reversed(self.processes):
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if self.app is not None:
            try:
                self.app.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.kill(self.app.pid, signal.SIGKILL)
        self.processes = []
        shutil.rmtree(self.work, ignore_errors=True)

    def drew_first_frame(self):
        with open(self.log_path, "rb") as f:
            f.seek(self.log_start)
            return b"first frame" in f.read()

    def log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env,
                              capture_output=True, text=True, timeout=30).stdout.strip()

    def window(self, title="Tarvik"):
        """The app's shown window of that title, once the app has drawn its first frame."""
        def find():
            ids = self.xdotool("search", "--all", "--onlyvisible", "--pid", self.app.pid,
                               "--name", "^%s$" % title).split()
            return ids[-1] if ids else None
        window = wait_until(find, 30, "the window " + title)
        wait_until(self.drew_first_frame, 60, "the first frame")
        return window

    def window_state(self, title):
        """(x, y, width, height, mapped) of the app's last window of that title; None when it has
        none."""
        states = self.window_states(title)
        return states[-1] if states else None

    def window_states(self, title):
        """(x, y, width, height, mapped) of each of the app's windows of that title."""
        ids = self.xdotool("search", "--all", "--pid", self.app.pid, "--name", "^%s$" % title).split()
        return [self.window_state_of(window) for window in ids]

    def window_state_of(self, window):
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True,
                              text=True, timeout=10).stdout
        number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        return (number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                number("Height"), "IsViewable" in info)

    def geometry(self, window):
        text = self.xdotool("getwindowgeometry", window)
        width, height = re.search(r"Geometry: (\d+)x(\d+)", text).groups()
        return int(width), int(height)

    def click(self, x, y):
        self.xdotool("mousemove", "--sync", int(x), int(y), "click", "1")

    def screenshot(self, name, window="root"):
        """Saves the window (or the whole screen) as <artifacts>/<name>.png; fails when blank."""
        path = os.path.join(self.artifacts, name + ".png")
        subprocess.run(["import", "-window", str(window), path], env=self.env, check=True,
                       timeout=30)
        colours = int(subprocess.run(["identify", "-format", "%k", path], capture_output=True,
                                     text=True, check=True).stdout)
        if colours < 16:
            raise Failure("%s is blank (%d colours)" % (path, colours))
        return path


def run(main, window_manager, ends_app=False, **desk):
    """Runs main(desktop) on a fresh desktop; the exit status for ctest. Unless main ends the app
    itself (ends_app), the app must still run after it. desk: Desktop's options (app_args, screen,
    monitors, app_env, settings)."""
    binary, artifacts, jsons = sys.argv[1:4]
    if not os.path.exists(os.path.join(jsons, "varsel.json")):
        print("skipped: the real data is not built (%s)" % jsons)
        return SKIP
    desktop = Desktop(binary, artifacts, window_manager, **desk)
    try:
        desktop.start()
        main(desktop)
        if not ends_app and not desktop.alive():
            raise Failure("tarvik is no longer running")
        print("passed; screenshots in " + artifacts)
        return 0
    except Exception as error:  # every failure ends with the app's log
        print("FAILED: %s: %s" % (type(error).__name__, error))
        print("tarvik %s; its log:" % ("is running" if desktop.alive() else "has exited"))
        print(desktop.log())
        return 1
    finally:
        desktop.stop()
