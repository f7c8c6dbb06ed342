"""The program on a private desktop (see private_desktop.sh), seen through AT-SPI.

Starts the accessibility bus, the program with Qt's bridge switched on, and gives a test the
program's accessible tree, the keyboard (xdotool, as a person types) and a log of the events
the bridge sends. Used by the AT-SPI test and the screen-reader test."""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# How long a wait may last before the test fails. Only a failing run waits this long: every wait
# ends as soon as what it waits for has happened, however busy the machine.
PATIENCE = 60.0
WINDOW_TITLE = "Beugung und Interferenz am Gitter"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds=0.0):
    """Lets the client's main loop deliver what arrived, for at least `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(condition, timeout=PATIENCE, what="a condition"):
    """Pumps events until condition() holds; fails with `what` after `timeout` seconds."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump(0.05)
        result = condition()
        if result:
            return result
    fail("timed out waiting for " + what)


def start_bus():
    """The accessibility bus of this session; clients and the program find it through the
    session bus."""
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    check = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"]
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        if subprocess.run(check, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
            return launcher
        time.sleep(0.1)
    fail("the accessibility bus did not start")


def start_program(program, *args):
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_ACCESSIBILITY"] = "1"
    # The locale private_desktop.sh chose and checked (German unless the test names another).
    env.setdefault("LANG", "de_DE.UTF-8")
    env["LC_ALL"] = env["LANG"]
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(os.environ.get("XDG_RUNTIME_DIR", "/tmp"), "program.log"), "w")
    return subprocess.Popen([program, "--lang", "de", *args], env=env, stdout=log, stderr=log)


def application(timeout=PATIENCE):
    """The program's accessible application, once its window is in the tree."""

    def find():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None:
                continue
            for j in range(app.get_child_count()):
                window = app.get_child_at_index(j)
                if window is not None and window.get_name() == WINDOW_TITLE:
                    return app
        return None

    return wait_for(find, timeout, "the program's window in the accessibility tree")


def key(*keys):
    """Keys typed on the X server's keyboard, e.g. key("Tab"), key("shift+Tab")."""
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def walk(node):
    """Every node under node, node included, depth first."""
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def role_name(node):
    return Atspi.Role(node.get_role()).value_nick


def states(node):
    return node.get_state_set()


def is_showing(node):
    return states(node).contains(Atspi.StateType.SHOWING)


def is_focusable(node):
    return states(node).contains(Atspi.StateType.FOCUSABLE)


def focused(app):
    for node in walk(app):
        if states(node).contains(Atspi.StateType.FOCUSED):
            return node
    return None


def tab_to(app, matches, limit=40):
    """Tabs until the focused control's name satisfies matches(name); returns that control. Each
    Tab waits until the focus has moved, so that no Tab is typed ahead of the window however
    slowly it answers."""
    node = focused(app)
    for _ in range(limit):
        if node is not None and matches(node.get_name() or ""):
            return node
        before = node
        key("Tab")

        def moved():
            now = focused(app)
            return now if now is not None and now != before else None

        node = wait_for(moved, what="the focus to move on from %r" % (before and before.get_name()))
    fail("Tab never reached the control wanted; the last one was %r" % node.get_name())


def wait_focus(app, start, what):
    """Waits until the focused control's name starts with `start`; returns it."""

    def there():
        now = focused(app)
        return now if now is not None and (now.get_name() or "").startswith(start) else None

    now = focused(app)
    return wait_for(there, what="%s (focused: %r)" % (what, now and now.get_name()))


def by_name(app, name, role=None):
    for node in walk(app):
        if node.get_name() == name and (role is None or role_name(node) == role):
            return node
    return None


def by_name_start(app, start, role=None):
    for node in walk(app):
        name = node.get_name() or ""
        if name.startswith(start) and (role is None or role_name(node) == role):
            return node
    return None


class EventLog:
    """Every event the program's bridge sends, as (type, source name, source role, detail1,
    any_data as text), and the time each arrived here (time.monotonic(), in `arrivals`).
    An accessible in any_data is written as its role and name: Qt's bridge sends the changed
    object there, not the new value, for a description or value change."""

    TYPES = ["object:", "focus:", "window:"]

    def __init__(self, app):
        self.app_pid = app.get_process_id()
        self.events, self.arrivals = [], []
        self.listener = Atspi.EventListener.new(self._record)
        for t in self.TYPES:
            self.listener.register(t)

    def _record(self, event):
        try:
            source = event.source
            if source.get_process_id() != self.app_pid:
                return
            name, role = source.get_name(), role_name(source)
        except Exception:  # the node may be gone already
            name, role = "?", "?"
        data = event.any_data
        if isinstance(data, Atspi.Accessible):
            try:
                data = "[%s %s]" % (role_name(data), data.get_name())
            except Exception:
                data = "[?]"
        self.events.append((event.type, name, role, event.detail1, "" if data is None else str(data)))
        self.arrivals.append(time.monotonic())

    def clear(self):
        pump(0.2)
        self.events, self.arrivals = [], []

    def settle(self, quiet=0.6, timeout=20):
        """Pumps until no event came for `quiet` seconds; returns the events so far."""
        end = time.monotonic() + timeout
        count, last_change = -1, time.monotonic()
        while time.monotonic() < end:
            pump(0.05)
            if len(self.events) != count:
                count, last_change = len(self.events), time.monotonic()
            elif time.monotonic() - last_change >= quiet:
                break
        return list(self.events)

    def dump(self, events=None):
        return "\n".join("  %s %r (%s) %s %r" % e for e in (self.events if events is None else events))
