#!/usr/bin/python3
"""The congregation output on a second monitor of the real tarvik (Xvfb split into two RandR
monitors, openbox, xdotool, the accessibility tree).

Usage: output_walk.py <tarvik> <artifacts folder> <jsons folder>
The operator's window opens with its frame inside the operator's monitor. The output opens full
screen on the projector's monitor and shows what the slide pane shows while the operator steps
lines, puts up an announcement, a composition and the blank slide, changes the theme, switches the
workspace and opens the settings. The projector unplugged takes the output away without covering
the operator's window; plugged back, the output returns. Ctrl+O blacks it out where it is, and
brings the slide back. A TV plugged in beside the projector, with "All other displays" chosen,
shows the same slide as the projector. Closing the operator's window as a user would asks first
while the output is live: Escape keeps the app, Enter ends it, output included.
"""

import subprocess
import sys

import desktop as session
from desktop import Failure, wait_until
from walkthrough import Walk

OPERATOR = ("OPERATOR", "1280x800+0+0")
PROJECTOR = ("PROJ", "1280x720+1280+0")
# Plugged in late: the X screen is made wide enough for it from the start.
TV = ("TV", "1280x720+2560+0")
OUTPUT = "Tarvik Output"
ON_PROJECTOR = (1280, 0, 1280, 720, True)
ON_TV = (2560, 0, 1280, 720, True)


class OutputWalk(Walk):
    def output_texts(self):
        """The output's texts but the line's place, which the pane leaves out."""
        panes = self.screen.find_all(self.app, role=self.roles.ROLE_PANEL, name="Congregation output")
        if not panes:
            return None
        return [name for name in self.screen.names(panes[0], role=self.roles.ROLE_LABEL)
                if not name.startswith("Place: ")]

    def output_place(self):
        panes = self.screen.find_all(self.app, role=self.roles.ROLE_PANEL, name="Congregation output")
        places = [name for name in self.screen.names(panes[0], role=self.roles.ROLE_LABEL)
                  if name.startswith("Place: ")] if panes else []
        return places[0] if places else None

    def press(self, name):
        """Presses a control by its accessible action, wherever its list has scrolled it."""
        def pressable():
            for node in self.screen.find_all(self.app, name=name, only_showing=False):
                action = node.queryAction()
                names = [action.getName(i) for i in range(action.nActions)]
                for wanted in ("Toggle", "Press"):
                    if wanted in names:
                        return action, names.index(wanted)
            return None
        action, index = wait_until(pressable, 15, "a control named " + name)
        action.doAction(index)

    def in_settings(self, *controls):
        """Opens the settings and presses each control; a colour tile closes them itself."""
        self.click(role=self.roles.ROLE_PUSH_BUTTON, name="Settings")
        dialog = self.screen.find(self.app, role=self.roles.ROLE_DIALOG, name="Settings")
        for name in controls:
            self.press(name)
        if self.screen.find_all(self.app, role=self.roles.ROLE_DIALOG, name="Settings"):
            self.click(dialog, role=self.roles.ROLE_PUSH_BUTTON, name="Close settings")

    def hall_looks(self):
        """The slide as the hall reads it: ang 1 line 1 with its place, a Gurbani-only slide,
        the pauses marked, and Low Light."""
        self.japji()
        self.output_matches("ang-1-line-1")
        wait_until(lambda: self.output_place() == "Place: Japji Sahib", 10,
                   "the place of Japji Sahib's first line on the output")
        rows = ("translation", "Punjabi translation", "Roman translation")
        for row in rows:
            self.press("Hide " + row)
        wait_until(lambda: len(self.output_texts()) == 1, 10, "only the Gurbani line")
        self.output_matches("gurbani-only")
        for row in rows:
            self.press("Show " + row)
        self.in_settings("Show Vishraams")
        self.output_matches("vishraams")
        self.in_settings("Low Light")
        self.output_matches("low-light")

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
        wait_until(lambda: ON_PROJECTOR in self.desk.window_states(OUTPUT), 10,
                   "the output full screen on the projector")

    def operator_frame(self):
        """(x, y, width, height) of the operator's window with the window manager's frame."""
        x, y, width, height, _ = self.desk.window_state("Tarvik")
        extents = subprocess.run(["xprop", "-id", str(self.window), "_NET_FRAME_EXTENTS"],
                                 env=self.desk.env, capture_output=True, text=True,
                                 timeout=10).stdout
        left, right, top, bottom = (int(n) for n in extents.split("=")[1].split(","))
        return x - left, y - top, width + left + right, height + top + bottom

    def frame_fits_the_operators_monitor(self):
        fits = lambda frame: frame[0] >= 0 and frame[1] >= 0 and frame[0] + frame[2] <= 1280 \
            and frame[1] + frame[3] <= 800
        wait_until(lambda: fits(self.operator_frame()), 10,
                   "the operator's window and its frame inside the monitor, not %s"
                   % (self.operator_frame(),))

    def monitor(self, geometry, measure):
        """ImageMagick's measure (a -format text) of the screen's pixels in geometry."""
        return subprocess.run(["import", "-window", "root", "-crop", geometry, "-format", measure,
                               "info:-"], env=self.desk.env, capture_output=True, text=True,
                              timeout=30).stdout.strip()

    def projector_black(self):
        return self.monitor(PROJECTOR[1], "%[fx:maxima.r+maxima.g+maxima.b]") == "0"

    def choose_output(self, title):
        """Chooses the Output display entry of that title in the settings, from its open list."""
        self.click(role=self.roles.ROLE_PUSH_BUTTON, name="Settings")
        dialog = self.screen.find(self.app, role=self.roles.ROLE_DIALOG, name="Settings")
        sections = self.screen.find(dialog, role=self.roles.ROLE_LIST,
                                    name="Settings sections list")
        self.desk.xdotool("mousemove", *(int(n) for n in self.screen.centre(sections)))

        def scrolled_to_it():
            found = self.screen.find_all(dialog, role=self.roles.ROLE_COMBO_BOX,
                                         prefix="Output display: ")
            if not found:
                self.desk.xdotool("click", "--repeat", "5", "5")  # the wheel, down
            return found[0] if found else None
        box = wait_until(scrolled_to_it, 20, "the Output display drop-down")
        box.queryAction().doAction(0)  # its one action, SetFocus; Space opens it
        self.key("space")
        self.click(role=self.roles.ROLE_LIST_ITEM, name=title)
        # Chosen, whether or not the list has scrolled the drop-down out of view since.
        self.screen.find(dialog, role=self.roles.ROLE_COMBO_BOX, name="Output display: " + title,
                         only_showing=False)
        self.click(dialog, role=self.roles.ROLE_PUSH_BUTTON, name="Close settings")

    def all_other_displays(self):
        """A TV plugged in and "All other displays" chosen: the projector and the TV each show the
        slide full screen, pixel for pixel the same, and nothing covers the operator's monitor."""
        self.desk.add_monitor(*TV)
        self.choose_output("All other displays")
        shown = lambda: [state for state in self.desk.window_states(OUTPUT) if state[4]]
        wait_until(lambda: sorted(shown()) == [ON_PROJECTOR, ON_TV], 10,
                   "one output on the projector and one on the TV, and no other")
        slide = lambda geometry: self.monitor(geometry, "%# %k").split()
        wait_until(lambda: slide(PROJECTOR[1]) == slide(TV[1]) and
                   int(slide(TV[1])[1]) >= 16, 10, "the TV to show the projector's slide")
        self.output_matches("all-other-displays")

    def blackout_and_back(self):
        self.key("ctrl+o")
        wait_until(self.projector_black, 10, "the projector to show black")
        self.output_on_projector()
        self.steps += 1
        self.desk.screenshot("%02d-black" % self.steps)
        self.key("ctrl+o")
        self.output_matches("slide-back")

    def question(self):
        return self.screen.find_all(self.app, role=self.roles.ROLE_DIALOG, name="Quit Tarvik?")

    def close_operators_window(self):
        subprocess.run(["wmctrl", "-i", "-c", hex(int(self.window))], env=self.desk.env,
                       check=True, timeout=10)

    def output_gone(self):
        state = lambda: self.desk.window_state(OUTPUT)
        wait_until(lambda: state() is None or not state()[4], 10, "the output to go away")
        operator = self.desk.window_state("Tarvik")
        if not operator or not operator[4]:
            raise Failure("the operator's window is not shown")


def output_walk(desk):
    steps = OutputWalk(desk)
    steps.frame_fits_the_operators_monitor()
    steps.output_on_projector()
    steps.output_matches("start-blank")

    steps.search()
    steps.output_matches("a-line")
    steps.key("Down")
    wait_until(lambda: steps.output_texts() and steps.output_texts()[0] != steps.slide() or
               steps.output_texts() == steps.pane_texts(), 10, "Down to reach the output")
    steps.output_matches("down")
    steps.hall_looks()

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

    steps.blackout_and_back()
    steps.all_other_displays()
    steps.key("ctrl+3")
    steps.output_matches("blank")

    steps.close_operators_window()
    wait_until(steps.question, 10, "the question before quitting")
    desk.screenshot("%02d-quit-question" % (steps.steps + 1))
    steps.key("Escape")
    wait_until(lambda: not steps.question(), 10, "Escape to keep the app")
    steps.output_on_projector()
    steps.close_operators_window()
    wait_until(steps.question, 10, "the question before quitting, again")
    steps.key("Return")
    wait_until(lambda: not desk.alive(), 10, "the app to quit with the operator's window")


if __name__ == "__main__":
    sys.exit(session.run(output_walk, window_manager=True, ends_app=True, screen="3840x800",
                         monitors=(OPERATOR, PROJECTOR)))
