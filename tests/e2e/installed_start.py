#!/usr/bin/python3
"""The installed tarvik starts on the installed data: its window appears under Xvfb and its log
says the scripture is searchable.

Usage: installed_start.py <tarvik> <artifacts folder> <jsons folder>
"""

import sys

import desktop as session
from desktop import Failure, wait_until


def started(desk):
    desk.window()
    wait_until(lambda: "scripture searchable" in desk.log(), 60, '"scripture searchable" in the log')
    if not desk.alive():
        raise Failure("tarvik has exited")
    desk.screenshot("installed")


if __name__ == "__main__":
    sys.exit(session.run(started, window_manager=False))
