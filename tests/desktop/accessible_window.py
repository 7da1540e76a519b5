"""Reading a program's widgets from outside over AT-SPI, for the tests that
use Zelk as a person would. Needs Debian's python3-gi (the system's
interpreter) and a session with the accessibility bus (virtual_display.py)."""

from virtual_display import wait_until

# The window's controls by their designer names, in the order of the
# window's description (window/window_description.cpp), which is the order
# in which the window makes them and so their order among the window's
# accessible children; with the role each has. Names and descriptions follow
# the desktop's language, so the tests find a control by its place. (Qt 6.4
# gives AT-SPI no accessible id and no object attributes; the object name is
# not to be had from outside.)
CONTROLS = (("Label1", "LABEL"), ("Label3", "LABEL"), ("Label4", "LABEL"), ("Image1", "FILLER"),
            ("Label2", "LABEL"), ("nEdit1", "TEXT"), ("NEdit2", "TEXT")) + tuple(
                (f"EB{n}", "PUSH_BUTTON") for n in range(12))


class AccessibleWindow:
    """A program's accessible tree, found by its process id on the session's
    AT-SPI bus and read from this process."""

    def __init__(self, pid, timeout=None):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        self.atspi = Atspi

        def application():
            desktop = Atspi.get_desktop(0)
            # The list of applications is cached; a newcomer needs a refresh.
            desktop.clear_cache()
            for i in range(desktop.get_child_count()):
                child = desktop.get_child_at_index(i)
                if child is not None and child.get_process_id() == pid:
                    return [child]
            return None
        self.application = wait_until(application, f"process {pid} on the accessibility bus", timeout)[0]
        self.pid = pid
        self._menus = []
        self._menu_listener = None

    def watch_menus(self):
        """Starts noting the popup menus that the program shows. Qt leaves
        its popup menus out of the application's children, so they are found
        by the event that each sends when it shows; call this before the
        first menu opens."""
        def shown(event):
            source = event.source
            if (event.detail1 and source is not None and source.get_role() == self.atspi.Role.POPUP_MENU
                    and source.get_process_id() == self.pid):
                self._menus.append(source)
        self._menu_listener = self.atspi.EventListener.new(shown)
        self._menu_listener.register("object:state-changed:showing")

    def next_menu(self, what, timeout=None):
        """The next popup menu shown since watch_menus() or the last call,
        waited for."""
        from gi.repository import GLib
        context = GLib.MainContext.default()

        def menu():
            while context.pending():
                context.iteration(False)
            return [self._menus.pop(0)] if self._menus else None
        return wait_until(menu, what, timeout)[0]

    @staticmethod
    def menu_items(menu):
        """A menu's items by name, the key after a tab left out; separators
        left out."""
        items = (menu.get_child_at_index(i) for i in range(menu.get_child_count()))
        return {item.get_name().split("\t")[0]: item for item in items if item is not None and item.get_name()}

    def nodes(self):
        stack = [self.application]
        while stack:
            node = stack.pop()
            yield node
            stack.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))

    def window(self):
        """The converter window: the application's one frame."""
        for i in range(self.application.get_child_count()):
            child = self.application.get_child_at_index(i)
            if child is not None and child.get_child_count() == len(CONTROLS):
                return child
        raise LookupError("no window with the converter's controls")

    def control(self, name):
        """A control by its designer name ("nEdit1", "Label3", "EB2"),
        whatever the desktop's language; its role is checked, so that a
        window that makes its controls in another order fails here rather
        than handing out the wrong control."""
        place = [control for control, _ in CONTROLS].index(name)
        node = self.window().get_child_at_index(place)
        role = getattr(self.atspi.Role, CONTROLS[place][1])
        if node is None or node.get_role() != role:
            raise LookupError(f"child {place} of the window is {node and node.get_role_name()!r}, "
                              f"not {name}, a {CONTROLS[place][1].lower()}")
        return node

    def find(self, name=None, description=None):
        for node in self.nodes():
            if (name is not None and node.get_name() == name) or (
                    description is not None and node.get_description() == description):
                return node
        raise LookupError(f"no accessible {name or description!r}")

    def is_focused(self, node):
        return node.get_state_set().contains(self.atspi.StateType.FOCUSED)

    def press(self, node):
        action = self.atspi.Action
        names = [action.get_action_name(node, i) for i in range(action.get_n_actions(node))]
        if "Press" not in names:
            raise AssertionError(f"{node.get_name()!r} offers no Press action, only {names}")
        action.do_action(node, names.index("Press"))

    def centre(self, node):
        """The node's centre on the screen."""
        extents = node.get_extents(self.atspi.CoordType.SCREEN)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def text_of(self, node):
        text = self.atspi.Text
        return text.get_text(node, 0, text.get_character_count(node))
