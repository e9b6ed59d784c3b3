#!/usr/bin/python3
"""Reads and drives the real tarvik the way a screen reader does, through AT-SPI.

Usage: screen_reader.py <tarvik> <artifacts folder> <jsons folder>
Types S K into the search field, reads the field and the results header back, presses the first
hit, checks the slide shows that hit's line, presses Down and checks the slide moved on a line.
"""

import re
import sys

import desktop as session
from desktop import Failure, wait_until


def hit_row(hit):
    """"<id>. <line>" of a results row named "Ang <ang> <id>. <line>", as the shabad pane names it."""
    return hit.name.split(" ", 2)[2]


def line_of(row):
    return row.split(". ", 1)[1]


def slide_line(app):
    import screen
    slide = screen.find(app, role=screen.pyatspi.ROLE_PANEL, name="Slide")
    rows = screen.names(slide, role=screen.pyatspi.ROLE_LABEL)
    return rows[0] if rows else ""


def expect(what, actual, wanted, app):
    import screen
    if actual != wanted:
        raise Failure("%s: %r, expected %r; the tree:\n%s" % (what, actual, wanted, screen.tree(app)))


def read_and_drive(desk):
    import screen
    pyatspi = screen.pyatspi
    app = screen.application()
    window = desk.window()
    field = screen.find(app, role=pyatspi.ROLE_TEXT, name="Gurmukhi search")
    desk.xdotool("windowfocus", "--sync", window)
    desk.click(*screen.centre(field))
    desk.xdotool("type", "--delay", "120", "sk")
    wait_until(lambda: screen.text_of(field) == "ਸਕ", 10, "ਸਕ in the search field")

    header = screen.find(app, role=pyatspi.ROLE_LABEL, prefix="results:", seconds=30)
    count = wait_until(lambda: re.fullmatch(r"results:([1-9]\d*)", header.name), 30,
                       "a result count, the header reads %r" % header.name).group(1)
    print("search ਸਕ: %s, %s" % (header.name, count))
    results = screen.find(app, role=pyatspi.ROLE_LIST, name="Search results")
    first = screen.find(results, role=pyatspi.ROLE_LIST_ITEM, prefix="Ang ")
    row = hit_row(first)
    line = line_of(row)
    screen.press(first)
    try:
        wait_until(lambda: slide_line(app) == line, 10, "the hit's line on the slide")
    except Failure:
        expect("the slide after pressing the first hit", slide_line(app), line, app)
    desk.screenshot("screen-reader-hit", window)

    lines = screen.find(app, role=pyatspi.ROLE_LIST, name="Lines")
    rows = [item.name for item in
            screen.find_all(lines, role=pyatspi.ROLE_LIST_ITEM, only_showing=False)]
    if row not in rows:
        raise Failure("the shabad pane lacks the hit's row %r; the tree:\n%s" % (row, screen.tree(app)))
    after = rows.index(row) + 1
    following = line_of(rows[after]) if after < len(rows) else None
    # Enter hands the keys from the field to the shabad pane, where Down selects the next line.
    desk.xdotool("key", "--window", window, "Return")
    desk.xdotool("key", "--window", window, "Down")
    try:
        wait_until(lambda: slide_line(app) != line, 10, "the slide to move on")
    except Failure:
        expect("the slide after Down", slide_line(app), following or "another line", app)
    if following is not None:
        expect("the slide after Down", slide_line(app), following, app)
    print("slide: %s -> %s" % (line, slide_line(app)))


if __name__ == "__main__":
    sys.exit(session.run(read_and_drive, window_manager=False))
