#!/usr/bin/python3
"""The operator's setup survives a restart of the real tarvik (Xvfb, openbox, the accessibility
tree): a background, a font size and the search language are changed, the window is closed as a
user would close it, and the app started again in the same home shows all three.

Usage: restart_walk.py <tarvik> <artifacts folder> <jsons folder>
"""

import re
import subprocess
import sys

import desktop as session
from desktop import Failure, wait_until
from walkthrough import Walk

# A point of the slide pane of the 1280x800 window that no text covers on the blank slide.
SLIDE_POINT = (1000, 380)


def pixel(desk, x, y):
    out = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y), "-depth", "8",
                          "txt:-"], env=desk.env, capture_output=True, text=True, check=True,
                         timeout=30).stdout
    return re.search(r"#[0-9A-F]{6}", out).group(0)


def set_up(steps):
    steps.click(role=steps.roles.ROLE_RADIO_BUTTON, name="English")
    steps.screen.find(steps.app, role=steps.roles.ROLE_TEXT, name="English search")
    steps.click(role=steps.roles.ROLE_PUSH_BUTTON, name="Settings")
    settings = steps.screen.find(steps.app, role=steps.roles.ROLE_DIALOG, name="Settings")
    before = steps.screen.find(settings, prefix="Bani size ").name
    steps.click(settings, name="Bani font size")
    steps.key("Right")
    size = wait_until(lambda: [name for name in steps.screen.names(settings, prefix="Bani size ")
                               if name != before], 10, "the Bani size to change")[0]
    steps.click(settings, name="Background 1.jpg")
    steps.key("Escape")
    steps.shot("set-up")
    return size


def restored(desk, size):
    steps = Walk(desk)
    steps.screen.find(steps.app, role=steps.roles.ROLE_TEXT, name="English search", seconds=30)
    steps.shot("restarted")
    if pixel(desk, *SLIDE_POINT) == "#FFFFFF":
        raise Failure("the slide is white again: the background was not kept")
    steps.click(role=steps.roles.ROLE_PUSH_BUTTON, name="Settings")
    settings = steps.screen.find(steps.app, role=steps.roles.ROLE_DIALOG, name="Settings")
    steps.screen.find(settings, name=size)
    steps.shot("settings-kept")


def restart_walk(desk):
    steps = Walk(desk)
    steps.desk.xdotool("windowsize", "--sync", steps.window, 1280, 800)
    steps.desk.xdotool("windowmove", "--sync", steps.window, 0, 0)
    wait_until(lambda: pixel(desk, *SLIDE_POINT) == "#FFFFFF", 10, "the white default slide")
    size = set_up(steps)
    desk.restart_app()
    restored(desk, size)


if __name__ == "__main__":
    sys.exit(session.run(restart_walk, window_manager=True))
