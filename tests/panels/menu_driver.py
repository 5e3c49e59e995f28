"""Works a panel client's menu as a user does. The objects are found in the
client's accessibility tree by what a screen reader would read."""
import atspi_reader
from panel_desktop import wait_for

FIND_TIMEOUT = 30


class _Driver:
    # Whether an item is there for the user.
    shown = staticmethod(atspi_reader.showing)

    def __init__(self, app_name):
        self.app_name = app_name

    def showing(self, predicate, what):
        return wait_for(what, lambda: atspi_reader.find(
            self.app_name, lambda node: predicate(node) and self.shown(node)), FIND_TIMEOUT)

    def showing_lines(self, prefix):
        """The showing items whose text starts with prefix, found at once."""
        return [node for app in atspi_reader.applications(self.app_name)
                for node in atspi_reader.walk(app)
                if node.getRoleName() == self.item_role and (node.name or "").startswith(prefix)
                and self.shown(node)]

    def find_line(self, prefix):
        return self.showing(lambda node: node.getRoleName() == self.item_role
                            and (node.name or "").startswith(prefix), f"the item {prefix!r}")

    def choose(self, indicator, item_text):
        """Opens the indicator's menu and activates the item whose text
        starts with item_text."""
        self.open_menu(indicator)
        self.activate_line(self.find_line(item_text))


class KeyboardMenuDriver(_Driver):
    """A top-bar menu worked from the keyboard: focus the indicator, Enter
    opens its menu, focus an item, Enter activates it (GNOME Shell)."""
    item_role = "label"

    def __init__(self, app_name, keyboard, enter, escape):
        super().__init__(app_name)
        self.keyboard = keyboard
        self.enter = enter
        self.escape = escape

    def _press_on(self, node):
        node.queryComponent().grabFocus()
        self.keyboard.press(self.enter)

    def open_menu(self, indicator):
        self._press_on(indicator)
        self.showing(lambda node: node.getRoleName() == "menu item", "the open menu")

    def close_menu(self):
        self.keyboard.press(self.escape)

    def activate_line(self, label):
        self._press_on(label.parent)


class ButtonDriver(_Driver):
    """A popup of push buttons, always open (a widget in plasmawindowed):
    each is pressed through its accessible action. plasmawindowed keeps the
    window's first size, so a line that came later may lie below its edge,
    where Qt reports it neither showing nor visible: a button that takes
    input is there."""
    item_role = "push button"
    shown = staticmethod(atspi_reader.enabled)

    def open_menu(self, indicator):
        pass

    def close_menu(self):
        pass

    def activate_line(self, button):
        atspi_reader.do_action(button, "Press")
