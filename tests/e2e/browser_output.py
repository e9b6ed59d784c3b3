#!/usr/bin/python3
"""The browser output with a real browser: Debian's chromium, headless, driven through its
remote-debugging protocol over a pipe.

Usage: browser_output.py <tarvik> <artifacts folder> <jsons folder>
Starts tarvik with --web-port 0, opens / and /overlay, puts a line up from the keyboard and
presses Down: both pages show the app's new line. Ctrl+O blacks the output out: the pages show an
empty slide (the full page black) and /text a blank one; again, the line is back. Then kills tarvik: the pages mark that they are
reconnecting; tarvik started again on the same port: they reconnect and follow the slide again.
Then /control on a phone's screen (390x844, touch): "sk" typed on its Latin keys becomes ਸਕ, a tap
on the first hit puts it on the slide, a tap on "Next line" steps it (the app's /text follows),
and the desk's Down moves the controller's live line. Prints the tap-to-/text time of 20 taps.
Skipped when chromium is not installed.
"""

import base64
import fcntl
import json
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

import desktop as session
from desktop import Failure, wait_until
from walkthrough import Walk

CHROMIUM = shutil.which("chromium")


class Browser:
    """A headless chromium and its remote-debugging protocol on fds 3 (to it) and 4 (from it)."""

    def __init__(self, artifacts):
        self.profile = tempfile.mkdtemp(prefix="tarvik-chromium-")
        to_browser, self.commands = os.pipe()
        self.replies, from_browser = os.pipe()

        def protocol_fds():
            high_in = fcntl.fcntl(to_browser, fcntl.F_DUPFD, 10)
            high_out = fcntl.fcntl(from_browser, fcntl.F_DUPFD, 10)
            os.dup2(high_in, 3)
            os.dup2(high_out, 4)

        log = open(os.path.join(artifacts, "chromium.log"), "w")
        self.process = subprocess.Popen(
            [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--remote-debugging-pipe", "--user-data-dir=" + self.profile,
             "--window-size=1280,720", "about:blank"],
            stdout=log, stderr=subprocess.STDOUT, close_fds=False, preexec_fn=protocol_fds)
        os.close(to_browser)
        os.close(from_browser)
        self.next_id = 0
        self.buffer = b""

    def call(self, method, session_id=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session_id:
            message["sessionId"] = session_id
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + 30
        while True:
            while b"\0" in self.buffer:
                raw, self.buffer = self.buffer.split(b"\0", 1)
                reply = json.loads(raw)
                if reply.get("id") == self.next_id:
                    if "error" in reply:
                        raise Failure("%s: %s" % (method, reply["error"]))
                    return reply["result"]
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.replies], [], [], left)[0]:
                raise Failure("no answer from chromium to " + method)
            chunk = os.read(self.replies, 1 << 16)
            if not chunk:
                raise Failure("chromium closed its protocol pipe")
            self.buffer += chunk

    def open(self, url):
        """A new window on url; returns its session."""
        target = self.call("Target.createTarget", url=url, newWindow=True)["targetId"]
        return self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]

    def evaluate(self, tab, expression):
        result = self.call("Runtime.evaluate", tab, expression=expression, returnByValue=True)
        return result["result"].get("value")

    def screenshot(self, tab, path, transparent=False):
        self.call("Page.bringToFront", tab)
        if transparent:
            self.call("Emulation.setDefaultBackgroundColorOverride", tab,
                      color={"r": 0, "g": 0, "b": 0, "a": 0})
        data = self.call("Page.captureScreenshot", tab, format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def stop(self):
        self.process.kill()
        self.process.wait(timeout=10)
        shutil.rmtree(self.profile, ignore_errors=True)


# What a page shows: its Gurmukhi line ("" when none shows) and whether it marks a reconnect.
PAGE_STATE = """(() => {
  const line = document.getElementById("gurbani");
  const shown = line && !line.hidden && line.offsetParent !== null;
  return {line: shown ? line.textContent : "",
          reconnecting: !document.getElementById("reconnecting").hidden};
})()"""


def served_port(desk, after=0):
    def find():
        ports = re.findall(r"browser output at http://127\.0\.0\.1:(\d+)/", desk.log())
        return int(ports[-1]) if len(ports) > after else None
    return wait_until(find, 30, "the browser output's address in the log")


def app_text(port):
    with urllib.request.urlopen("http://127.0.0.1:%d/text" % port, timeout=5) as reply:
        return json.load(reply)


CONTROLLER = """(() => ({connected: document.getElementById('connection').textContent,
  field: document.getElementById('search').value,
  hits: [...document.querySelectorAll('#hits .hit .line')].map(e => e.textContent),
  query: document.getElementById('hits').dataset.query,
  current: (document.querySelector('#lines [aria-current=true]') || {}).textContent || ''}))()"""


def control_from_a_phone(desk, browser, port, artifacts):
    steps = Walk(desk)
    tab = browser.open("http://127.0.0.1:%d/control" % port)
    browser.call("Emulation.setDeviceMetricsOverride", tab, width=390, height=844,
                 deviceScaleFactor=2, mobile=True)
    browser.call("Emulation.setTouchEmulationEnabled", tab, enabled=True, maxTouchPoints=5)
    state = lambda: browser.evaluate(tab, CONTROLLER) or {}
    wait_until(lambda: state().get("connected") == "Connected to the desk", 15,
               "the controller to connect")

    def tap(selector):
        x, y = browser.evaluate(tab, """(() => { const e = document.querySelector(%r);
            e.scrollIntoView({block: 'center'}); const r = e.getBoundingClientRect();
            return [r.x + r.width / 2, r.y + r.height / 2]; })()""" % selector)
        browser.call("Input.dispatchTouchEvent", tab, type="touchStart",
                     touchPoints=[{"x": x, "y": y}])
        browser.call("Input.dispatchTouchEvent", tab, type="touchEnd", touchPoints=[])

    tap("#search")
    for key in "sk":
        browser.call("Input.dispatchKeyEvent", tab, type="keyDown", key=key, text=key)
        browser.call("Input.dispatchKeyEvent", tab, type="keyUp", key=key)
        wait_until(lambda: len(state().get("field", "")) == "sk".index(key) + 1, 10,
                   "the controller's field to map %r" % key)
    if state()["field"] != "ਸਕ":
        raise Failure("the controller mapped sk to %r" % state()["field"])
    hits = wait_until(lambda: state().get("query") == "ਸਕ" and state().get("hits"), 15,
                      "the controller's hits of ਸਕ")
    tap("#hits .hit")
    on_slide = lambda: app_text(port)["gurmukhi"] == hits[0]
    try:
        wait_until(on_slide, 5, "the tapped hit on the slide")
    except Failure:
        # A touch the busy page missed (the machine under load): tapped once more, then judged,
        # saying what the slide and the controller show.
        tap("#hits .hit")
        try:
            wait_until(on_slide, 10, "the tapped hit on the slide")
        except Failure:
            raise Failure("the tapped hit %r is not on the slide (%r); the controller shows %r"
                          % (hits[0], app_text(port)["gurmukhi"], state()))
    tap("#next")
    following = wait_until(lambda: app_text(port)["gurmukhi"] not in ("", hits[0]) and
                           app_text(port)["gurmukhi"], 10, "Next line to step the slide")
    wait_until(lambda: steps.slide() == following, 10, "the desk to show the controller's step")
    steps.key("Down")
    below = wait_until(lambda: steps.slide() not in ("", following) and steps.slide(), 10,
                       "the desk's Down")
    wait_until(lambda: state().get("current") == below, 10, "the controller to follow the desk")
    browser.screenshot(tab, os.path.join(artifacts, "control-page.png"))
    taps = []
    for i in range(20):
        before = app_text(port)["gurmukhi"]
        start = time.perf_counter()
        tap("#next" if i % 2 == 0 else "#previous")
        while app_text(port)["gurmukhi"] == before:
            if time.perf_counter() - start > 10:
                raise Failure("a tap on the controller did not move the slide")
        taps.append((time.perf_counter() - start) * 1000)
    taps.sort()
    print("tap to /text: median %.1f ms, slowest %.1f ms of %d" % (taps[len(taps) // 2], taps[-1],
                                                                   len(taps)))


def browser_output(desk, artifacts):
    steps = Walk(desk)
    port = served_port(desk)
    browser = Browser(artifacts)
    try:
        slide = browser.open("http://127.0.0.1:%d/" % port)
        overlay = browser.open("http://127.0.0.1:%d/overlay" % port)
        pages = {"slide": slide, "overlay": overlay}

        def show(expected, what):
            for name, tab in pages.items():
                wait_until(lambda: browser.evaluate(tab, PAGE_STATE) ==
                           {"line": expected, "reconnecting": False}, 10,
                           "the %s page to show %r %s" % (name, expected, what))

        def open_first_hit():
            field = steps.screen.find(steps.app, role=steps.roles.ROLE_TEXT, name="Gurmukhi search")
            steps.desk.xdotool("windowfocus", "--sync", steps.window)
            steps.desk.click(*steps.screen.centre(field))
            steps.desk.xdotool("type", "--delay", "120", "sk")
            steps.screen.find(steps.app, role=steps.roles.ROLE_LIST_ITEM, prefix="Ang ", seconds=30)
            steps.key("Return")
            return wait_until(steps.slide, 10, "a line on the app's slide")

        show("", "while the slide is blank")
        first = open_first_hit()
        show(first, "after Enter")
        steps.key("Down")
        second = wait_until(lambda: steps.slide() not in ("", first) and steps.slide(), 10,
                            "the app's slide to move down")
        if app_text(port)["gurmukhi"] != second:
            raise Failure("the app's /text does not hold its slide's line")
        show(second, "after Down")
        browser.screenshot(slide, os.path.join(artifacts, "slide-page.png"))
        browser.screenshot(overlay, os.path.join(artifacts, "overlay-page.png"), transparent=True)
        steps.shot("app-after-down")

        steps.key("ctrl+o")
        show("", "while the output is blacked out")
        if app_text(port)["kind"] != "blank":
            raise Failure("the app's /text holds a slide while the output is blacked out")
        black = browser.evaluate(slide, 'getComputedStyle(document.getElementById("slide"))'
                                        '.backgroundColor')
        if black != "rgb(0, 0, 0)":
            raise Failure("the slide page is %s while the output is blacked out" % black)
        steps.key("ctrl+o")
        show(second, "with the slide back")

        # A crash after the store kept the line being read: the restarted app puts it on the slide
        # again at once, and the pages follow.
        settings = os.path.join(desk.app_folder("XDG_CONFIG_HOME"), "settings.json")
        wait_until(lambda: kept_reading(settings), 10, "the store to keep the line being read")
        desk.kill_app()
        for name, tab in pages.items():
            wait_until(lambda: browser.evaluate(tab, PAGE_STATE) ==
                       {"line": second, "reconnecting": True}, 10,
                       "the %s page to mark the lost connection over its last line" % name)
        desk.app_args = ["--web-port", str(port)]
        desk.start_app()
        served_port(desk, after=1)
        steps = Walk(desk)
        show(second, "after the restart (the hall's line comes back after a crash)")
        third = open_first_hit()
        show(third, "after Enter in the restarted app")
        control_from_a_phone(desk, browser, port, artifacts)
    finally:
        browser.stop()


def kept_reading(settings):
    """The line being read as the settings file keeps it, or None."""
    try:
        with open(settings) as f:
            return json.load(f).get("reading.last")
    except (OSError, ValueError):
        return None


if __name__ == "__main__":
    if not CHROMIUM:
        print("skipped: chromium is not installed")
        sys.exit(session.SKIP)
    sys.exit(session.run(lambda desk: browser_output(desk, sys.argv[2]), window_manager=True,
                         app_args=["--web-port", "0"]))
