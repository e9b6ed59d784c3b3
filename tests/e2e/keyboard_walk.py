#!/usr/bin/python3
"""The operator's keyboard alone on the real tarvik (Xvfb, openbox, xdotool): no mouse at all.

Usage: keyboard_walk.py <tarvik> <artifacts folder> <jsons folder>
Types a query into the search field that has the focus at start, opens the first hit with Enter,
follows the shabad across the end of its ang with quick presses of Down (every press counts),
goes to the home line and back with Space, jumps by a letter with Alt, goes on to the next shabad
with PageDown, presses reading keys on a slider of the settings overlay (the slide stays), types
letters in the shabad pane (a new search starts, the slide stays), searches with Shift letters,
and puts the blank slide and Anand Sahib's six pauris up with Ctrl+3 and Ctrl+4. The expected
lines come from the data files themselves.
"""

import json
import os
import sys

import desktop as session
from desktop import Failure, wait_until
from walkthrough import Walk

HIT_ID = 418  # the first hit of "sk": ang 9
SHIFT_HIT_ID = 41551  # the first hit of "DDrgj": ਧੰਨੁ ਧੰਨੁ ਰਾਮਦਾਸ ਗੁਰੁ ਜਿਨਿ


class Lines:
    def __init__(self, jsons):
        with open(os.path.join(jsons, "varsel.json"), encoding="utf-8") as f:
            self.data = json.load(f)["data"]
        with open(os.path.join(jsons, "banis", "anandbhog.json"), encoding="utf-8") as f:
            self.anand = json.load(f)["data"]

    def line(self, number):
        return self.data[number - 1]

    def last_of_ang(self, ang):
        return max(int(r["id"]) for r in self.data if r["ang"] == str(ang))


def keyboard_walk(desk, jsons):
    lines = Lines(jsons)
    steps = Walk(desk)
    field = steps.screen.find(steps.app, role=steps.roles.ROLE_TEXT, name="Gurmukhi search")
    steps.desk.xdotool("windowfocus", "--sync", steps.window)
    focused = steps.roles.STATE_FOCUSED
    wait_until(lambda: field.getState().contains(focused), 20, "the search field to have the focus")

    def expect(number, step, seconds=10):
        name = lines.line(number)["name"]
        wait_until(lambda: steps.slide() == name, seconds, "line %d on the slide after %s" % (number, step))
        steps.shot(step)

    steps.desk.xdotool("type", "--delay", "120", "sk")
    steps.screen.find(steps.app, role=steps.roles.ROLE_LIST_ITEM, prefix="Ang 9 ", seconds=30)
    steps.key("Return")
    expect(HIT_ID, "enter-opens-the-first-hit")

    last = lines.last_of_ang(lines.line(HIT_ID)["ang"])
    presses = last + 1 - HIT_ID
    steps.desk.xdotool("key", "--window", steps.window, "--delay", "30", *["Down"] * presses)
    expect(last + 1, "%d-quick-downs-onto-the-next-ang" % presses)

    steps.key("space")
    expect(HIT_ID, "space-home-line")
    steps.key("space")
    expect(last + 2, "space-back")

    letter_line = next(n for n in range(last + 3, last + 40)
                       if lines.line(n)["name"].startswith("ਸ")
                       and lines.line(n)["ang"] == lines.line(last + 2)["ang"])
    steps.key("alt+s")
    expect(letter_line, "alt-s-letter-jump")

    shabad = lines.line(letter_line)["shabadId"]
    next_shabad = next(n for n in range(letter_line + 1, len(lines.data) + 1)
                       if lines.line(n)["shabadId"] != shabad)
    steps.key("Page_Down")
    expect(next_shabad, "pagedown-next-shabad")

    live = lines.line(next_shabad)["name"]

    def slide_stays(step):
        steps.shot(step)
        if steps.slide() != live:
            raise Failure("the slide moved during %s: %r" % (step, steps.slide()))

    steps.click(role=steps.roles.ROLE_PUSH_BUTTON, name="Settings")
    dialog = steps.screen.find(steps.app, role=steps.roles.ROLE_DIALOG, name="Settings")
    steps.click(dialog, role=steps.roles.ROLE_SLIDER)
    steps.key("End", "Up", "Home", "Down", "Page_Down", "space")
    slide_stays("reading-keys-on-a-settings-slider")
    steps.key("Escape")
    wait_until(lambda: not steps.screen.find_all(steps.app, role=steps.roles.ROLE_DIALOG,
                                                 name="Settings"), 10, "Escape to close settings")

    steps.desk.xdotool("type", "--delay", "120", "ksn")
    wait_until(lambda: steps.screen.text_of(field) == "ਕਸਨ", 10, "ਕਸਨ in the search field")
    slide_stays("letters-start-a-new-search")

    steps.key("ctrl+f")
    steps.desk.xdotool("type", "--delay", "120", "DDrgj")
    wait_until(lambda: steps.screen.text_of(field) == "ਧਧਰਗਜ", 10, "ਧਧਰਗਜ from Shift letters")
    steps.screen.find(steps.app, role=steps.roles.ROLE_LIST_ITEM, prefix="Ang 968 ", seconds=30)
    steps.key("Return")
    expect(SHIFT_HIT_ID, "shift-letters-search")

    steps.key("ctrl+3")
    wait_until(lambda: steps.slide() == "", 10, "the blank slide after Ctrl+3")
    steps.shot("ctrl-3-blank")
    steps.key("ctrl+4")
    wait_until(lambda: steps.slide() == lines.anand[0]["name"], 10, "Anand Sahib after Ctrl+4")
    steps.shot("ctrl-4-anand")


if __name__ == "__main__":
    # On Qt's OpenGL, as on a machine with a GPU; the other walks take the app's own choice (the
    # software renderer where, as under Xvfb, there is no GPU).
    sys.exit(session.run(lambda desk: keyboard_walk(desk, sys.argv[3]), window_manager=True,
                         app_env={"QT_QUICK_BACKEND": "rhi"}))
