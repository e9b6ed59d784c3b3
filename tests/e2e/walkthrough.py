#!/usr/bin/python3
"""Drives the real tarvik in a real window (Xvfb, openbox) with xdotool as an operator would.

Usage: walkthrough.py <tarvik> <artifacts folder> <jsons folder>
Every step ends with a screenshot <artifacts>/<nn>-<step>.png that must not be blank, with the app
still running. Items are found by their accessible names, the clicks go through the X server.
The settings are seeded as a user's from before this version: "What's new" shows and is closed;
the live feed text files are on (gurbani.txt holds the line stepped to); auto play is on with a
one-second delay, waiting for Space after the start, and any other key pauses it.
"""

import os
import sys
import time

import desktop as session
from desktop import Failure, wait_until

MINIMUM = (720, 600)


class Walk:
    def __init__(self, desk):
        import screen
        self.desk = desk
        self.screen = screen
        self.roles = screen.pyatspi
        self.app = screen.application()
        self.window = desk.window()
        self.steps = 0

    def shot(self, step):
        self.screen.settle(0.8)
        if not self.desk.alive():
            raise Failure("tarvik exited during " + step)
        self.steps += 1
        print("step %d: %s" % (self.steps, step))
        self.desk.screenshot("%02d-%s" % (self.steps, step), self.window)

    def click(self, root=None, **what):
        node = self.screen.find(root or self.app, **what)
        self.desk.click(*self.screen.centre(node))
        return node

    def key(self, *keys):
        self.desk.xdotool("key", "--window", self.window, *keys)

    def slide(self):
        slide = self.screen.find(self.app, role=self.roles.ROLE_PANEL, name="Slide")
        rows = self.screen.names(slide, role=self.roles.ROLE_LABEL)
        return rows[0] if rows else ""

    def minimum_size(self):
        # Resize only once the screens are up: the size hints come with the shown window.
        self.screen.find(self.app, role=self.roles.ROLE_TEXT, name="Gurmukhi search")
        self.desk.xdotool("windowsize", self.window, 400, 300)
        big_enough = lambda: all(a >= b for a, b in zip(self.desk.geometry(self.window), MINIMUM))
        try:
            wait_until(big_enough, 5, "the window back at its minimum size")
        except Failure:
            width, height = self.desk.geometry(self.window)
            raise Failure("the window shrank to %dx%d, below %dx%d" % ((width, height) + MINIMUM))
        self.shot("minimum-size")
        self.desk.xdotool("windowsize", "--sync", self.window, 1280, 760)
        self.desk.xdotool("windowmove", "--sync", self.window, 0, 0)
        self.screen.settle(1)

    def search(self):
        field = self.screen.find(self.app, role=self.roles.ROLE_TEXT, name="Gurmukhi search")
        self.desk.xdotool("windowfocus", "--sync", self.window)
        self.desk.click(*self.screen.centre(field))
        self.desk.xdotool("type", "--delay", "120", "sk")
        wait_until(lambda: self.screen.text_of(field) == "ਸਕ", 10, "ਸਕ in the search field")
        self.screen.find(self.app, role=self.roles.ROLE_LIST_ITEM, prefix="Ang ", seconds=30)
        self.shot("typed-sk")
        self.key("Return")
        self.shot("enter")
        results = self.screen.find(self.app, role=self.roles.ROLE_LIST, name="Search results")
        self.click(results, role=self.roles.ROLE_LIST_ITEM, prefix="Ang ")
        first = wait_until(self.slide, 10, "a line on the slide")
        self.key("Down", "Down", "Down")
        wait_until(lambda: self.slide() not in ("", first), 10, "the slide to move down")
        self.shot("down-three-times")

    def whats_new(self):
        """The changes of this version show at the first start after an upgrade, and close."""
        card = self.screen.find(self.app, role=self.roles.ROLE_PANEL, prefix="What's new in Tarvik")
        self.shot("whats-new")
        self.click(card, role=self.roles.ROLE_PUSH_BUTTON, name="Close what's new")
        wait_until(lambda: not self.screen.find_all(self.app, role=self.roles.ROLE_PANEL,
                                                    prefix="What's new in Tarvik"), 10,
                   "What's new to close")

    def auto_play(self):
        """Space plays auto play: the slide moves by itself; a key pauses it and the slide stays."""
        paused = "Auto play paused: Space plays"
        self.screen.find(self.app, role=self.roles.ROLE_LABEL, name=paused)
        before = self.slide()
        self.key("space")
        self.screen.find(self.app, role=self.roles.ROLE_LABEL, name="Auto play running")
        wait_until(lambda: self.slide() not in ("", before), 5, "auto play to move the slide")
        self.key("shift")
        self.screen.find(self.app, role=self.roles.ROLE_LABEL, name=paused)
        stopped = self.slide()
        time.sleep(2.5)
        if self.slide() != stopped:
            raise Failure("the slide moved on while auto play was paused")
        self.shot("auto-play-paused")

    def live_feed_holds(self, line):
        """The live feed's gurbani.txt, switched on by the seeded settings, holds the slide's line."""
        path = os.path.join(self.desk.app_folder("XDG_DATA_HOME"), "live-feed", "gurbani.txt")

        def written():
            try:
                with open(path, encoding="utf-8") as f:
                    return f.read() == line
            except FileNotFoundError:
                return False
        wait_until(written, 5, "gurbani.txt to hold " + line)

    def down_steps(self, step):
        """Down, with the operator's hands left on the keyboard after the last click, moves the slide."""
        before = self.slide()
        self.key("Down")
        wait_until(lambda: self.slide() not in ("", before), 10, "Down to step the slide " + step)
        self.shot("down-" + step)

    def through_dialog(self, opener, dialog, button, step):
        """Opens the dialog with the side bar's opener, then clicks its button, which closes it."""
        self.click(role=self.roles.ROLE_PUSH_BUTTON, name=opener)
        node = self.screen.find(self.app, role=self.roles.ROLE_DIALOG, name=dialog)
        self.shot(step)
        self.click(node, role=self.roles.ROLE_PUSH_BUTTON, name=button)
        wait_until(lambda: not self.screen.find_all(self.app, role=self.roles.ROLE_DIALOG,
                                                    name=dialog), 10, dialog + " to close")

    def japji(self):
        self.through_dialog("Compositions", "Compositions", "ਜਪੁਜੀ ਸਾਹਿਬ", "compositions")
        wait_until(lambda: "ੴ" in self.slide(), 10, "Japji Sahib's first line on the slide")
        self.shot("japji-sahib")

    def single_display(self):
        self.click(role=self.roles.ROLE_PAGE_TAB, name="Single Display")
        self.screen.find(self.app, role=self.roles.ROLE_PANEL, name="Single Display")
        self.shot("single-display")
        self.click(role=self.roles.ROLE_PAGE_TAB, name="Presentation")
        self.screen.find(self.app, role=self.roles.ROLE_PANEL, name="Presentation")
        wait_until(self.slide, 10, "the slide's line back in the four panes")
        self.shot("presentation")
        self.down_steps("after-workspace-switch")

    def settings(self):
        self.through_dialog("Settings", "Settings", "Close settings", "settings")
        self.shot("settings-closed")
        self.down_steps("after-settings")


def walk(desk):
    steps = Walk(desk)
    steps.shot("start")
    steps.whats_new()
    steps.minimum_size()
    steps.search()
    steps.live_feed_holds(steps.slide())
    steps.japji()
    steps.auto_play()
    steps.single_display()
    steps.settings()


if __name__ == "__main__":
    sys.exit(session.run(walk, window_manager=True, settings={
        "app.liveFeedTextFiles": True, "autoPlay.on": True, "autoPlay.delay": 1}))
