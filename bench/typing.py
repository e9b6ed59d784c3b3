#!/usr/bin/env python3
"""Key-to-results latency of the operator's search field, against a minimal Qt Quick window.

Starts its own Xvfb (1280x800), runs the real app and types each query key by key, a key every
40 ms, then clears it with backspaces. The keys go through one xdotool process that is handed one
key at a time on schedule: `xdotool type --delay D` spaces its keys unevenly. Each key's latency
runs from its arrival at the window ("tarvik.latency: key N at T") to the first frame showing the
results of the text the key produced ("shown at T: TEXT"). When a later key's results come first
(the app drops a search that a newer one overtook), that frame counts for the earlier key too, and
the key is counted as overtaken. The same keys then go into tarvik-minimal-window, whose frames
show the echo of its field: the baseline. Both run with Qt's render-loop timing on
(qt.scenegraph.time.renderloop), which gives the time of each frame rendered while typing.

Usage: bench/typing.py [binaries folder (build/bin)] [repetitions (3)]
Targets: app p95 at most 1.2 times the minimal window's; no frame longer than 33 ms.
Exits non-zero only when the run fails (a program missing or exiting, a log line not coming).
"""

import os
import sys

# This file is named like the standard library's typing module: its folder leaves the import path,
# so that a module importing typing gets the library's, and the end-to-end tests' helpers join it.
BENCH = os.path.dirname(os.path.abspath(__file__))
sys.path[:] = [path for path in sys.path if os.path.abspath(path or os.curdir) != BENCH]
sys.path.insert(0, os.path.join(os.path.dirname(BENCH), "tests", "e2e"))

import re  # noqa: E402
import statistics  # noqa: E402
import subprocess  # noqa: E402
import tempfile  # noqa: E402
import time  # noqa: E402

from desktop import Failure, free_display, wait_until  # noqa: E402

KEY_INTERVAL = 0.040
SCREEN = (1280, 800)
SLOW_FRAME_MS = 33
SETTLE_SECONDS = 0.5
LOGGING_RULES = "tarvik.latency.info=true;qt.scenegraph.time.renderloop=true"

# What the app's Gurmukhi field turns each Latin key into; checked against the texts it shows.
GURMUKHI_OF_LATIN = {
    "s": "\u0a38", "k": "\u0a15", "h": "\u0a39", "n": "\u0a28", "w": "\u0a3e",
    "1": "\u0a67", "4": "\u0a6a", "3": "\u0a69", "0": "\u0a66",
}

# Where the operator clicks on the app's 1280x800 window at 0,0. The search pane's header spans
# x 116-692 (right of the 110 wide side bar and below the 50 high workspace tabs, 6 in from the
# grid's edges) and y 56-96 (a twentieth of the window's height). Its right 341 px (1280 / 3.75)
# hold the three Gurmukhi mode tiles, scaled to fit: Full Word(s), the last, is centred near
# x 634. The language buttons sit at its left: English, the second, near x 250. The search field
# is right under the header.
SEARCH_FIELD = (300, 116)
FULL_WORDS_TILE = (634, 76)
ENGLISH_BUTTON = (250, 76)

KEY_LINE = re.compile(r"^tarvik\.latency: key \d+ at (\d+)$")
SHOWN_LINE = re.compile(r"^tarvik\.latency: shown at (\d+):(?: (.*))?$")
# The threaded OpenGL render loop's line, and the software renderer's.
FRAME_LINE = re.compile(r"[Ff]rame rendered (?:with '\w+' renderloop )?in (\d+)ms")
SOFTWARE_CHOSEN = "drawing with the software renderer"


class Query:
    def __init__(self, label, keys, english=False, switch_to=None):
        """keys: the Latin keys typed; switch_to: where the operator clicks first, if anywhere."""
        self.label = label
        self.keys = keys
        self.english = english
        self.switch_to = switch_to

    def app_text(self, latin):
        if self.english:
            return latin
        unknown = [key for key in latin if key not in GURMUKHI_OF_LATIN]
        if unknown:
            raise Failure("no Gurmukhi known for the key(s) %s" % ", ".join(unknown))
        return "".join(GURMUKHI_OF_LATIN[key] for key in latin)


# In the order typed: the first-letter ones in the default mode, then each mode switch once.
QUERIES = [
    Query("s, first letters", "s"),
    Query("skh, first letters", "skh"),
    Query("ang 1430", "1430"),
    Query("nwnk, full words", "nwnk", switch_to=FULL_WORDS_TILE),
    Query("god, English", "god", english=True, switch_to=ENGLISH_BUTTON),
]


def now_us():
    """CLOCK_MONOTONIC in microseconds: the clock of the programs' log lines."""
    return time.monotonic_ns() // 1000


class Log:
    """A program's stderr and stdout, as a file: read whole lines from any offset."""

    def __init__(self, path):
        self.path = path

    def size(self):
        return os.path.getsize(self.path)

    def lines_from(self, offset):
        with open(self.path, "rb") as f:
            f.seek(offset)
            data = f.read()
        return data[:data.rfind(b"\n") + 1].decode("utf-8", "replace").splitlines()

    def has_line(self, text):
        return any(text in line for line in self.lines_from(0))

    def tail(self, count=30):
        """The last lines but the render loop's."""
        lines = [line for line in self.lines_from(0) if not line.startswith("qt.scenegraph")]
        return "\n".join(lines[-count:])


class Desktop:
    """An Xvfb of its own, a fresh home, and the one program under test at a time."""

    def __init__(self, work):
        self.work = work
        # No session bus or accessibility bus: the app runs as it does on a plain desktop.
        ignored = ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY")
        self.env = {k: v for k, v in os.environ.items() if k not in ignored}
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                     "XDG_RUNTIME_DIR"):
            path = os.path.join(work, name.lower())
            os.mkdir(path, 0o700)
            self.env[name] = path
        display = free_display()
        self.xvfb = subprocess.Popen(
            ["Xvfb", ":%d" % display, "-screen", "0", "%dx%dx24" % SCREEN, "-nolisten", "tcp",
             "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env["DISPLAY"] = ":%d" % display
        wait_until(lambda: os.path.exists("/tmp/.X11-unix/X%d" % display), 20, "Xvfb")

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env,
                              capture_output=True, text=True, timeout=30).stdout.strip()

    def start(self, binary, args, name):
        if not os.access(binary, os.X_OK):
            raise Failure("no program at " + binary)
        log = Log(os.path.join(self.work, name + ".log"))
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LOGGING_RULES=LOGGING_RULES,
                   QT_MESSAGE_PATTERN="%{category}: %{message}")
        with open(log.path, "wb") as out:
            process = subprocess.Popen([binary] + args, env=env, stdout=out,
                                       stderr=subprocess.STDOUT)
        return Program(self, process, log, name)

    def stop(self):
        self.xvfb.terminate()
        self.xvfb.wait(timeout=10)


class Program:
    def __init__(self, desktop, process, log, name):
        self.desktop = desktop
        self.process = process
        self.log = log
        self.name = name

    def wait(self, check, seconds, what):
        """check's first true value within seconds; a failure at once when the program exits."""
        def checked():
            if self.process.poll() is not None:
                raise Failure("%s exited (status %d) while waiting for %s"
                              % (self.name, self.process.returncode, what))
            return check()
        return wait_until(checked, seconds, what)

    def wait_for_line(self, text, seconds):
        self.wait(lambda: self.log.has_line(text), seconds, '"%s" from %s' % (text, self.name))

    def focus_window(self, title):
        """Places the window of that title at 0,0 in the screen's size and gives it the keyboard."""
        window = self.wait(
            lambda: self.desktop.xdotool("search", "--onlyvisible", "--pid", self.process.pid,
                                         "--name", "^%s$" % title).split(),
            30, "the window " + title)[-1]
        self.desktop.xdotool("windowmove", "--sync", window, 0, 0)
        self.desktop.xdotool("windowsize", "--sync", window, *SCREEN)
        self.desktop.xdotool("windowfocus", "--sync", window)

    def click(self, point):
        self.desktop.xdotool("mousemove", "--sync", point[0], point[1], "click", "1")

    def switch(self, point):
        """Clicks a mode or language choice; the app shows its empty results anew when the search
        changed, which confirms the click took."""
        start = self.log.size()
        self.click(point)
        self.wait(lambda: "" in map(shown_text, self.log.lines_from(start)), 5,
                  "a new search mode after the click at %d,%d" % point)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def shown_text(line):
    match = SHOWN_LINE.match(line)
    return (match.group(2) or "") if match else None


class Keyboard:
    """One xdotool process reading a command a line: each key leaves exactly when it is due."""

    def __init__(self, desktop):
        self.process = subprocess.Popen(["xdotool", "-"], env=desktop.env, stdin=subprocess.PIPE,
                                        text=True)

    def press(self, keys):
        """Presses the keys a KEY_INTERVAL apart; the moment each press was handed over."""
        sent = []
        due = time.monotonic()
        for key in keys:
            time.sleep(max(0.0, due - time.monotonic()))
            sent.append(now_us())
            self.process.stdin.write("key --delay 0 %s\n" % key)
            self.process.stdin.flush()
            due += KEY_INTERVAL
        return sent

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=10)


class Phase:
    """The timings of one run of keys, typing a query or clearing it; times in microseconds."""

    def __init__(self, sent, arrivals, frames_shown, overtaken, frame_times):
        self.sent = sent  # each press handed to xdotool
        self.arrivals = arrivals  # each key at the window
        self.frames_shown = frames_shown  # the first frame showing each key's text (or a later)
        self.overtaken = overtaken
        self.frame_times = frame_times  # ms, each frame rendered from the first key on

    def latencies_ms(self):
        return [(f - a) / 1000 for a, f in zip(self.arrivals, self.frames_shown)]

    def from_press_ms(self):
        return [(f - s) / 1000 for s, f in zip(self.sent, self.frames_shown)]

    def spacing_ms(self):
        return [(b - a) / 1000 for a, b in zip(self.arrivals, self.arrivals[1:])]

    def delivery_ms(self):
        return [(a - s) / 1000 for s, a in zip(self.sent, self.arrivals)]


def check_texts(shown, texts, program):
    """Fails when the program showed a text that none of the keys should give."""
    unexpected = sorted(set(shown) - set(texts))
    if unexpected:
        raise Failure("%s showed %s; the keys should give %s" % (program.name, unexpected, texts))


def measure(lines, sent, texts, program):
    """The phase's timings from its log lines; texts: what each key's frame should show."""
    arrivals = [int(m.group(1)) for m in map(KEY_LINE.match, lines) if m]
    if len(arrivals) != len(sent):
        raise Failure("%s got %d key presses where %d were sent"
                      % (program.name, len(arrivals), len(sent)))
    shown = [(int(m.group(1)), m.group(2) or "") for m in map(SHOWN_LINE.match, lines) if m]
    check_texts([text for _, text in shown], texts, program)
    frames_shown, overtaken = [], 0
    for index, arrival in enumerate(arrivals):
        later = texts[index:]
        first = next(((t, text) for t, text in shown if t >= arrival and text in later), None)
        if first is None:
            raise Failure("%s never showed %r" % (program.name, texts[index]))
        frames_shown.append(first[0])
        overtaken += first[1] != texts[index]
    frame_times = [int(m.group(1)) for m in map(FRAME_LINE.search, lines) if m]
    return Phase(sent, arrivals, frames_shown, overtaken, frame_times)


def run_keys(program, keyboard, keys, texts):
    """Presses the keys and waits until the last one's text is shown, and a little more."""
    if len(set(texts)) != len(texts):
        raise Failure("the keys %s do not each give a new text" % keys)
    start = program.log.size()
    sent = keyboard.press(keys)

    def last_text_shown():
        lines = program.log.lines_from(start)
        shown = [text for text in map(shown_text, lines) if text is not None]
        check_texts(shown, texts, program)
        return texts[-1] in shown

    program.wait(last_text_shown, 10, "%s to show %r" % (program.name, texts[-1]))
    time.sleep(SETTLE_SECONDS)
    return measure(program.log.lines_from(start), sent, texts, program)


def type_and_clear(program, keyboard, keys, text_of):
    """Types the keys into an empty field, then clears it with as many backspaces."""
    prefixes = [keys[:n] for n in range(1, len(keys) + 1)]
    typed = run_keys(program, keyboard, list(keys), [text_of(p) for p in prefixes])
    time.sleep(SETTLE_SECONDS)
    cleared = run_keys(program, keyboard, ["BackSpace"] * len(keys),
                       [text_of(p[:-1]) for p in reversed(prefixes)])
    time.sleep(SETTLE_SECONDS)
    return typed, cleared


def run_app(desktop, binary, repetitions):
    """Each query's phases, typed and cleared, in the real app: {label: ([typed], [cleared])}."""
    app = desktop.start(binary, ["--fresh"], "tarvik")
    keyboard = Keyboard(desktop)
    try:
        app.wait_for_line("scripture searchable", 60)
        app.wait_for_line("other sources searchable", 120)
        renderer = ("software, its own choice (no GPU)" if app.log.has_line(SOFTWARE_CHOSEN)
                    else renderer_named())
        app.focus_window("Tarvik")
        time.sleep(2)
        app.click(SEARCH_FIELD)
        results = {}
        for query in QUERIES:
            if query.switch_to:
                app.switch(query.switch_to)
                app.click(SEARCH_FIELD)
            time.sleep(SETTLE_SECONDS)
            results[query.label] = repeat(app, keyboard, query.keys, query.app_text, repetitions)
        return results, renderer
    except Failure as failure:
        raise Failure("%s\n%s's last lines:\n%s" % (failure, app.name, app.log.tail()))
    finally:
        keyboard.close()
        app.stop()


def run_minimal(desktop, binary, repetitions):
    """The same keys into the minimal window, whose field shows them as typed."""
    window = desktop.start(binary, [], "minimal-window")
    keyboard = Keyboard(desktop)
    try:
        window.wait_for_line("first frame", 30)
        window.focus_window("Tarvik minimal window")
        time.sleep(1)
        return {query.label: repeat(window, keyboard, query.keys, str, repetitions)
                for query in QUERIES}
    except Failure as failure:
        raise Failure("%s\n%s's last lines:\n%s" % (failure, window.name, window.log.tail()))
    finally:
        keyboard.close()
        window.stop()


def repeat(program, keyboard, keys, text_of, repetitions):
    runs = [type_and_clear(program, keyboard, keys, text_of) for _ in range(repetitions)]
    return [typed for typed, _ in runs], [cleared for _, cleared in runs]


def percentile(values, rank):
    """The rank-th percentile (5, 10, ..., 95), interpolated between the nearest values."""
    if len(values) == 1:
        return values[0]
    return statistics.quantiles(values, n=20, method="inclusive")[rank // 5 - 1]


def joined(phases, figure):
    return [value for phase in phases for value in figure(phase)]


def latency_row(label, app_phases, minimal_phases, figure=Phase.latencies_ms):
    app = joined(app_phases, figure)
    minimal = joined(minimal_phases, figure)
    overtaken = sum(p.overtaken for p in app_phases)
    return "%-26s %4d %8.1f %7.1f %6d %9.1f %7.1f %7.2f" % (
        label, len(app), statistics.median(app), percentile(app, 95), overtaken,
        statistics.median(minimal), percentile(minimal, 95),
        percentile(app, 95) / percentile(minimal, 95))


def spread_line(label, values):
    return "  %-16s median %5.1f ms   p5 %5.1f   p95 %5.1f   longest %5.1f" % (
        label, statistics.median(values), percentile(values, 5), percentile(values, 95),
        max(values))


def frames_line(name, phases):
    frames = joined(phases, lambda p: p.frame_times)
    if not frames:
        return "  %-16s no render-loop timing in the log" % name
    return "  %-16s %4d frames   median %3d ms   longest %3d ms   longer than %d ms: %d" % (
        name, len(frames), statistics.median(frames), max(frames), SLOW_FRAME_MS,
        sum(f > SLOW_FRAME_MS for f in frames))


def all_phases(results):
    return [phase for typed, cleared in results.values() for phase in typed + cleared]


def renderer_named():
    """The renderer Qt Quick takes for a program that makes no choice of its own."""
    chosen = os.environ.get("QT_QUICK_BACKEND") or os.environ.get("QSG_RHI_BACKEND")
    return "QT_QUICK_BACKEND=" + chosen if chosen else "Qt's default (OpenGL where there is no GPU)"


def report(app, app_renderer, minimal):
    print("renderer: app %s; minimal window %s" % (app_renderer, renderer_named()))
    print("\nkey at the window to the first frame showing its results (app) or its echo "
          "(minimal window), ms")
    print("%-26s %4s %8s %7s %6s %9s %7s %7s" % (
        "query", "keys", "app med", "p95", "overt.", "min. med", "p95", "p95 x"))
    for query in QUERIES:
        (app_typed, app_cleared), (min_typed, min_cleared) = app[query.label], minimal[query.label]
        print(latency_row(query.label, app_typed, min_typed))
        print(latency_row("  its backspaces", app_cleared, min_cleared))
    app_phases, minimal_phases = all_phases(app), all_phases(minimal)
    print(latency_row("overall", app_phases, minimal_phases) + "   target: at most 1.2")
    print(latency_row("overall, from the press", app_phases, minimal_phases, Phase.from_press_ms))
    print("overt.: keys whose own results a later key's overtook (that frame counts for them);")
    print("from the press: from the moment xdotool was handed the key, with the key's wait for a")
    print("busy window")
    for title, figure in (("spacing of the keys at the window", Phase.spacing_ms),
                          ("key press handed to xdotool to key at the window", Phase.delivery_ms)):
        print("\n" + title)
        print(spread_line("app", joined(app_phases, figure)))
        print(spread_line("minimal window", joined(minimal_phases, figure)))
    print("\nframes rendered while typing (qt.scenegraph.time.renderloop); target: none over %d ms"
          % SLOW_FRAME_MS)
    print(frames_line("app", app_phases))
    print(frames_line("minimal window", minimal_phases))


def run_both(work, binaries, repetitions):
    desktop = Desktop(work)
    try:
        app, renderer = run_app(desktop, os.path.join(binaries, "tarvik"), repetitions)
        minimal = run_minimal(desktop, os.path.join(binaries, "tarvik-minimal-window"),
                              repetitions)
        return app, renderer, minimal
    finally:
        desktop.stop()


def main(argv):
    binaries = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(BENCH), "build", "bin")
    repetitions = argv[2] if len(argv) > 2 else "3"
    if not repetitions.isdigit() or int(repetitions) < 1:
        print("usage: bench/typing.py [binaries folder] [repetitions, at least 1]", file=sys.stderr)
        return 2
    repetitions = int(repetitions)
    print("typing: %s, %d repetitions, a key every %d ms; load average %.2f %.2f %.2f" % (
        (binaries, repetitions, KEY_INTERVAL * 1000) + os.getloadavg()))
    with tempfile.TemporaryDirectory(prefix="tarvik-typing-") as work:
        try:
            app, renderer, minimal = run_both(work, binaries, repetitions)
        except Failure as failure:
            print("typing: FAILED: %s" % failure, file=sys.stderr)
            return 1
    report(app, renderer, minimal)
    print("\nload average at the end: %.2f %.2f %.2f" % os.getloadavg())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
