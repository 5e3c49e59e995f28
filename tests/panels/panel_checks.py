"""The checks both panel clients pass, written once: the indicator is read
through the accessibility tree and worked through its menu, the program is
asked over D-Bus what it did."""
import re
import time

import atspi_reader
from panel_desktop import Failure, Timer, seconds_of, wait_for

COUNT_FOLLOW_SECONDS = 4
MAX_LAG_SECONDS = 1.0
UP, DOWN = 1, 2


def check(condition, message):
    if not condition:
        raise Failure(message)


class PanelChecks:
    def __init__(self, desktop, binary, app_name, driver, log, screenshot=None):
        self.screenshot = screenshot
        self.desktop = desktop
        self.binary = binary
        self.app_name = app_name
        self.driver = driver
        self.log = log

    def indicator(self, pattern, timeout=30):
        """The showing indicator whose accessible name matches the pattern
        ("<id>: <count>, <state>")."""
        regex = re.compile(pattern)
        return wait_for(f"the indicator to read {pattern!r}", lambda: atspi_reader.find(
            self.app_name, lambda node: regex.fullmatch(node.name or "") is not None and atspi_reader.showing(node)),
            timeout, 0.05)

    def no_indicator(self):
        found = atspi_reader.find(self.app_name, lambda node: re.search(
            r": \d+\.\d\d:\d\d:\d\d, ", node.name or "") and atspi_reader.showing(node))
        check(found is None, f"an indicator shows with no timer running: {found and found.name!r}")

    def follows_count(self, timer):
        """The shown count reaches each value the program counts within a
        second of the program."""
        program_first, shown_first = {}, {}
        indicator = self.indicator(rf"{timer.title_id}: .*, Running")
        deadline = time.monotonic() + COUNT_FOLLOW_SECONDS
        while time.monotonic() < deadline:
            now = time.monotonic()
            program_first.setdefault(timer.value(), now)
            shown = seconds_of(atspi_reader.fresh_name(indicator))
            shown_first.setdefault(shown, time.monotonic())
            time.sleep(0.05)
        values = sorted(program_first)[1:]  # the first was already shown before
        check(len(values) >= COUNT_FOLLOW_SECONDS - 1,
              f"the program counted only {sorted(program_first)}")
        for value in values:
            check(value in shown_first, f"the indicator never showed {value}: {sorted(shown_first, key=str)}")
            lag = shown_first[value] - program_first[value]
            self.log(f"count {value}: shown {lag:+.3f} s after the program")
            check(lag <= MAX_LAG_SECONDS, f"{value} shown {lag:.2f} s after the program counted it")

    def choose(self, timer, item, expected_state):
        self.driver.choose(self.indicator(rf"{timer.title_id}: .*"), item)
        wait_for(f"{item!r} to leave the timer {expected_state}",
                 lambda: timer.state() == expected_state, 20)

    def run(self):
        self.log("no instance: no indicator")
        self.no_indicator()

        kitchen = Timer(self.desktop, self.binary, "Kitchen")
        self.indicator(r"Kitchen: 0\.00:00:00, Idle")
        kitchen.command(7, 90)
        self.indicator(r"Kitchen: 0\.00:01:3\d, Running")
        self.log("the count follows the program's")
        self.follows_count(kitchen)
        if self.screenshot:
            self.screenshot(self.indicator(r"Kitchen: .*, Running"))

        self.log("the menu: pause, resume, a minute more and less, stop")
        self.choose(kitchen, "Pause", "paused")
        self.indicator(r"Kitchen: \S+, Paused")
        paused_at = kitchen.value()
        self.choose(kitchen, "Add a minute", "paused")
        wait_for("a minute more", lambda: kitchen.value() == paused_at + 60, 20)
        self.indicator(rf"Kitchen: {re.escape(format_seconds(paused_at + 60))}, Paused")
        self.choose(kitchen, "Take a minute", "paused")
        wait_for("a minute less", lambda: kitchen.value() == paused_at, 20)
        self.choose(kitchen, "Resume", "running")
        self.indicator(r"Kitchen: \S+, Running")
        self.choose(kitchen, "Stop", "idle")
        self.indicator(r"Kitchen: \S+, Idle")

        self.log("the alarm rings and is dismissed from the menu")
        kitchen.command(8, DOWN)
        kitchen.command(7, 2)
        wait_for("the alarm", kitchen.ringing, 20)
        self.indicator(r"Kitchen: 0\.00:00:00, Time is up")
        self.driver.choose(self.indicator(r"Kitchen: .*"), "Dismiss the alarm")
        wait_for("the alarm to stop", lambda: not kitchen.ringing(), 20)
        self.indicator(r"Kitchen: \S+, Idle")
        kitchen.command(8, UP)

        self.log("a second instance: one line in the menu that drives it")
        tea = Timer(self.desktop, self.binary, "Tea")
        indicator = self.indicator(r"Kitchen: \S+, Idle")
        self.driver.open_menu(indicator)
        line = self.driver.find_line("Tea")
        check(not self.driver.showing_lines("Kitchen"), "the shown instance has a line of its own")
        self.driver.activate_line(line)
        wait_for("Tea to start from its line", lambda: tea.state() == "running", 20)
        check(kitchen.state() == "idle", "the line of Tea started Kitchen")

        self.log("the first instance quits: the next one is shown")
        kitchen.quit()
        self.indicator(r"Tea: \S+, Running")
        self.driver.open_menu(self.indicator(r"Tea: .*"))
        self.driver.find_line("Pause")
        check(not self.driver.showing_lines("Tea ") and not self.driver.showing_lines("Kitchen"),
              "a line for an instance that is shown or gone")
        self.driver.close_menu()

        self.log("the last instance quits, and one comes back")
        tea.quit()
        wait_for("the indicator to go", lambda: self._gone(), 20)
        kitchen = Timer(self.desktop, self.binary, "Kitchen")
        self.indicator(r"Kitchen: 0\.00:00:00, Idle")
        kitchen.quit()

    def _gone(self):
        try:
            self.no_indicator()
            return True
        except Failure:
            return False


def format_seconds(total):
    days, rest = divmod(total, 86400)
    return f"{days}.{rest // 3600:02}:{rest % 3600 // 60:02}:{rest % 60:02}"
