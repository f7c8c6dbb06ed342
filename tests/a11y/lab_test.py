"""The grating lab through AT-SPI, as a screen reader gets it: the unknown lamp's name is in no
node before "Auflösen", a measurement by keyboard is spoken, "Messprotokoll" is a table, and
"Auflösen" announces the lamp.

    private_desktop.sh /usr/bin/python3 lab_test.py <program>"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (application, by_name, fail, key, role_name, start_bus,  # noqa: E402
                             start_program, states, tab_to, wait_for, walk)

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The lamps in the order of their numbers.
LAMPS = ["Wasserstoff", "Helium", "Quecksilber", "Cadmium", "Lithium", "Natrium"]
SEED = 7
MASK = (1 << 64) - 1

errors = []


def check(condition, message):
    if not condition:
        errors.append(message)
    return condition


def splitmix64(x):
    """The published splitmix64 mix, written again here: the lamp of a seed must not depend on
    the program's own arithmetic."""
    x = (x + 0x9E3779B97F4A7C15) & MASK
    x = ((x ^ (x >> 30)) * 0xBF58476D1CE4E5B9) & MASK
    x = ((x ^ (x >> 27)) * 0x94D049BB133111EB) & MASK
    return x ^ (x >> 31)


def main(program):
    lamp = LAMPS[splitmix64(SEED) % 6]
    start_bus()
    proc = start_program(program, "--source", "unknown", "--seed", str(SEED))
    try:
        app = application()
        wait_for(lambda: (by_name(app, "Intensitätsverlauf") or app).get_description()
                 .startswith("Intensitätsverlauf I(θ) für die Spektrallinien einer unbekannten Lampe"),
                 what="the unknown lamp's curves")

        def named_nodes():
            """Nodes that name the lamp, apart from the lamps' own buttons, which name all six."""
            return [(role_name(n), n.get_name(), n.get_description()) for n in walk(app)
                    if role_name(n) != "radio-button" and
                    any(lamp in (t or "") for t in (n.get_name(), n.get_description()))]

        check(named_nodes() == [], "the hidden lamp is named: %s" % named_nodes())
        checked = [n.get_name() for n in walk(app) if role_name(n) == "radio-button" and
                   states(n).contains(Atspi.StateType.CHECKED)]
        check(checked == [], "a source button is checked: %s" % checked)

        # Measuring by keyboard: M, the plot, Page Down onto the first order right, Enter.
        tab_to(app, lambda name: name.startswith("Intensitätsverlauf"))
        key("m")
        table = wait_for(lambda: by_name(app, "Messprotokoll", "table"), what="the Messprotokoll table")
        plot = tab_to(app, lambda name: name.startswith("Intensitätsverlauf"))
        key("Next")
        wait_for(lambda: "Grad" in (plot.get_name() or ""), what="a reading on the plot")
        key("Return")
        wait_for(lambda: "Ordnung" in (plot.get_name() or ""), what="the measurement spoken")
        check(re.fullmatch(r"\d\. Ordnung (links|rechts), \d+,\d\d Grad, λ = \d+,\d nm", plot.get_name()),
              "the measurement spoken: %r" % plot.get_name())
        cells = table.get_table_iface() if hasattr(table, "get_table_iface") else table
        wait_for(lambda: Atspi.Table.get_n_rows(cells) == 1, what="one row in the table")
        check(Atspi.Table.get_n_columns(cells) == 6, "columns: %d" % Atspi.Table.get_n_columns(cells))
        header = Atspi.Table.get_column_header(cells, 5)
        check(header is not None and header.get_name().startswith("λ = g · sin θ / k"),
              "the λ column's header: %r" % (header and header.get_name()))
        order = Atspi.Table.get_accessible_at(cells, 0, 0)
        check(order is not None and order.get_name() == plot.get_name()[0],
              "the row's order: %r" % (order and order.get_name()))
        check(named_nodes() == [], "the hidden lamp is named after measuring: %s" % named_nodes())

        # The phasor diagram beside the window: a window of its own, described for the reader,
        # which tells neither the lamp nor its line's wavelength.
        tab_to(app, lambda name: name.startswith("Intensitätsverlauf"))
        key("z")
        phasors = wait_for(lambda: next((app.get_child_at_index(i) for i in range(app.get_child_count())
                                         if app.get_child_at_index(i).get_name() == "Zeigerdiagramm"), None),
                           what="the phasor diagram's window")
        check(re.match(r"eine Linie der unbekannten Lampe, -?\d+,\d\d Grad: 2 Zeiger, Phasendifferenz",
                       phasors.get_description() or ""),
              "the phasor diagram described: %r" % phasors.get_description())
        check(" nm" not in (phasors.get_description() or ""), "a wavelength told: %r" % phasors.get_description())
        check(named_nodes() == [], "the hidden lamp is named by the phasors: %s" % named_nodes())

        # "Auflösen" names the lamp and announces it.
        reveal = wait_for(lambda: by_name(app, "Auflösen", "push-button"), what="Auflösen")
        Atspi.Action.do_action(reveal, 0)
        wait_for(lambda: any((n.get_name() or "").startswith("Die Lampe war: " + lamp) for n in walk(app)),
                 what="the lamp announced")
    finally:
        proc.kill()
    if errors:
        fail("\n".join(errors))
    print("passed")


main(sys.argv[1])
