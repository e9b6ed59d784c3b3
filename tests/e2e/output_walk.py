#!/usr/bin/python3
"""The congregation output on a second monitor of the real tarvik (Xvfb split into two RandR
monitors, openbox, xdotool, the accessibility tree).

Usage: output_walk.py <tarvik> <artifacts folder> <jsons folder>
The output opens full screen on the projector's monitor and shows what the slide pane shows while
the operator steps lines, puts up an announcement, a composition and the blank slide, changes the
theme, switches the workspace and opens the settings. The projector unplugged takes the output
away without covering the operator's window; plugged back, the output returns. Closing the
operator's window as a user would ends the app, output included.
"""

import subprocess
import sys

import desktop as session
from desktop import Failure, wait_until
from walkthrough import Walk

OPERATOR = ("OPERATOR", "1280x800+0+0")
PROJECTOR = ("PROJ", "1280x720+1280+0")
OUTPUT = "Tarvik Output"


class OutputWalk(Walk):
    def output_texts(self):
        panes = self.screen.find_all(self.app, role=self.roles.ROLE_PANEL, name="Congregation output")
        if not panes:
            return None
        return self.screen.names(panes[0], role=self.roles.ROLE_LABEL)

    def pane_texts(self):
        slide = self.screen.find(self.app, role=self.roles.ROLE_PANEL, name="Slide")
        return [name for name in self.screen.names(slide, role=self.roles.ROLE_LABEL)
                if not name.startswith("fitted to")]

    def output_matches(self, step):
        """The output shows the pane's texts; a screenshot of both monitors goes with the step."""
        wait_until(lambda: self.output_texts() == self.pane_texts(), 10,
                   "the output to show what the pane shows after " + step)
        self.screen.settle(0.8)
        self.steps += 1
        print("step %d: %s: %s" % (self.steps, step, (self.pane_texts() or ["(blank)"])[0]))
        self.desk.screenshot("%02d-%s" % (self.steps, step))

    def output_on_projector(self):
        wait_until(lambda: self.desk.window_state(OUTPUT) == (1280, 0, 1280, 720, True), 10,
                   "the output full screen on the projector")

    def output_gone(self):
        state = lambda: self.desk.window_state(OUTPUT)
        wait_until(lambda: state() is None or not state()[4], 10, "the output to go away")
        operator = self.desk.window_state("Tarvik")
        if not operator or not operator[4]:
            raise Failure("the operator's window is not shown")


def output_walk(desk):
    steps = OutputWalk(desk)
    steps.output_on_projector()
    steps.output_matches("start-blank")

    steps.search()
    steps.output_matches("a-line")
    steps.key("Down")
    wait_until(lambda: steps.output_texts() and steps.output_texts()[0] != steps.slide() or
               steps.output_texts() == steps.pane_texts(), 10, "Down to reach the output")
    steps.output_matches("down")

    steps.key("ctrl+1")
    steps.output_matches("announcement-waheguru")
    steps.key("ctrl+4")
    steps.output_matches("composition-anand-sahib")

    steps.click(role=steps.roles.ROLE_PUSH_BUTTON, name="Ceremonies")
    steps.click(role=steps.roles.ROLE_PUSH_BUTTON, prefix="Picture theme for ")
    if steps.screen.find_all(steps.app, role=steps.roles.ROLE_DIALOG, name="Ceremonies"):
        steps.key("Escape")
    steps.output_matches("theme-changed")

    steps.single_display()
    steps.output_matches("after-workspace-switch")
    steps.settings()
    steps.output_matches("after-settings")

    desk.remove_monitor(PROJECTOR[0])
    steps.output_gone()
    desk.screenshot("%02d-projector-unplugged" % (steps.steps + 1))
    steps.key("Down")
    desk.add_monitor(*PROJECTOR)
    steps.output_on_projector()
    steps.output_matches("projector-back")

    steps.key("ctrl+3")
    steps.output_matches("blank")

    subprocess.run(["wmctrl", "-i", "-c", hex(int(steps.window))], env=desk.env, check=True,
                   timeout=10)
    wait_until(lambda: not desk.alive(), 10, "the app to quit with the operator's window")


if __name__ == "__main__":
    sys.exit(session.run(output_walk, window_manager=True, ends_app=True, screen="2560x800",
                         monitors=(OPERATOR, PROJECTOR)))
