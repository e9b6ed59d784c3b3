#!/usr/bin/python3
"""The browser output's figures on the real tarvik under Xvfb, with Debian's headless chromium:
push-to-browser latency (median and worst of 100 pushes) and the app's resident memory with 20
pages connected. Never a test: it prints figures.

Usage: bench/browser_output.py [path/to/tarvik] [jsons folder]
A push is the app's debug line "slide pushed to N pages" (its log stamped to the millisecond); it
reaches the browser when the page's Gurmukhi line has changed and the browser runs the next
animation frame. Down is pressed 100 times, one push each, 150 ms apart.
"""

import datetime
import os
import re
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

import desktop as session  # noqa: E402
from browser_output import Browser, served_port  # noqa: E402
from desktop import wait_until  # noqa: E402
from walkthrough import Walk  # noqa: E402

PUSHES = 100
PAGES = 20
STAMP = "%Y-%m-%dT%H:%M:%S.%f"

WATCH_FRAMES = """(() => {
  window.benchFrames = [];
  const line = document.getElementById("gurbani");
  new MutationObserver(() => requestAnimationFrame(() => window.benchFrames.push(
      performance.timeOrigin + performance.now()))).observe(line, {childList: true});
})()"""


def push_times(log):
    times = []
    for stamp in re.findall(r"^(\S+)\|tarvik\.web: slide pushed", log, re.M):
        times.append(datetime.datetime.strptime(stamp, STAMP).timestamp() * 1000)
    return times


def open_connections(port):
    """The connections open to the app's port (a page keeps one, its WebSocket)."""
    out = subprocess.run(["ss", "-Htn", "state", "established", "( sport = :%d )" % port],
                         capture_output=True, text=True, check=True).stdout
    return len(out.splitlines())


def resident_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        kb = int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1))
    return kb / 1024


def measure(desk):
    steps = Walk(desk)
    port = served_port(desk)
    artifacts = desk.artifacts
    browser = Browser(artifacts)
    try:
        page = browser.open("http://127.0.0.1:%d/" % port)
        field = steps.screen.find(steps.app, role=steps.roles.ROLE_TEXT, name="Gurmukhi search")
        desk.xdotool("windowfocus", "--sync", steps.window)
        desk.click(*steps.screen.centre(field))
        desk.xdotool("type", "--delay", "120", "sk")
        steps.screen.find(steps.app, role=steps.roles.ROLE_LIST_ITEM, prefix="Ang ", seconds=30)
        steps.key("Return")
        wait_until(steps.slide, 10, "a line on the slide")
        time.sleep(1)
        browser.evaluate(page, WATCH_FRAMES)
        pushed_before = len(push_times(desk.log()))
        for i in range(PUSHES):
            steps.key("Down")
            wait_until(lambda: browser.evaluate(page, "window.benchFrames.length") > i, 10,
                       "push %d in the browser" % (i + 1))
            time.sleep(0.15)
        frames = browser.evaluate(page, "window.benchFrames")
        pushes = push_times(desk.log())[pushed_before:]
        latencies = [frame - max(p for p in pushes if p <= frame + 1) for frame in frames]
        ordered = sorted(latencies)
        print("push to browser frame, %d pushes (%d pushed): median %.1f ms, 95th percentile "
              "%.1f ms, worst %.1f ms" % (len(latencies), len(pushes), statistics.median(ordered),
                                         ordered[int(0.95 * (len(ordered) - 1))], ordered[-1]))

        one_page = resident_mb(desk.app.pid)
        for _ in range(PAGES - 1):
            browser.open("http://127.0.0.1:%d/" % port)
        wait_until(lambda: open_connections(port) >= PAGES, 30, "%d pages connected" % PAGES)
        time.sleep(3)
        print("tarvik resident memory: %.1f MB with 1 page, %.1f MB with %d pages" %
              (one_page, resident_mb(desk.app.pid), PAGES))
    finally:
        browser.stop()


if __name__ == "__main__":
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin", "tarvik")
    jsons = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "assets", "jsons")
    artifacts = os.path.join(ROOT, "build", "bench-browser-output")
    os.environ["QT_LOGGING_RULES"] = "tarvik.web.debug=true"
    os.environ["QT_MESSAGE_PATTERN"] = "%{time yyyy-MM-ddTHH:mm:ss.zzz}|%{category}: %{message}"
    sys.argv = [sys.argv[0], binary, artifacts, jsons]
    sys.exit(session.run(measure, window_manager=True, app_args=["--web-port", "0"]))
