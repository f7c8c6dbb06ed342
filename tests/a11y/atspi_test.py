"""The window through AT-SPI, as a screen reader gets it: the tree (names, roles, states),
the focus through a keyboard session, and the number of events the bridge sends.

    private_desktop.sh /usr/bin/python3 atspi_test.py <program>"""

import collections
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (EventLog, application, by_name, by_name_start, fail, focused,  # noqa: E402
                             is_focusable, is_showing, key, role_name, start_bus, start_program,
                             tab_to, wait_focus, wait_for, walk)

# Most events one scroll-bar step and the choice of white light may send.
STEP_BUDGET = 15
WHITE_BUDGET = 60
# The progress bar tells a reader its value when it starts and ends, and in between at most
# once per this many seconds (ProgressBar::ReportInterval).
PROGRESS_REPORT_INTERVAL = 0.1

CONTROL_ROLES = {"push-button", "scroll-bar", "radio-button", "check-box", "text", "progress-bar"}

errors = []


def check(condition, message):
    if not condition:
        errors.append(message)
    return condition


def focus_name(app):
    node = wait_for(lambda: focused(app), what="a focused control")
    return node.get_name()


def tree_checks(app, covered_names):
    for node in walk(app):
        role = role_name(node)
        if role in CONTROL_ROLES and is_showing(node):
            check(bool(node.get_name()), "an unnamed %s" % role)
    for name in covered_names:
        node = by_name_start(app, name)
        if node is not None:
            check(not is_showing(node), "%s is covered but reported as showing" % name)
            check(not is_focusable(node), "%s is covered but focusable" % name)


def main(program):
    start_bus()
    proc = start_program(program)
    try:
        app = application()
        log = EventLog(app)
        window = app.get_child_at_index(0)
        # Ready: the plot describes its first curve.
        wait_for(lambda: (by_name(app, "Intensitätsverlauf") or window)
                 .get_description().startswith("Intensitätsverlauf I(θ) für"), what="the first curve")
        log.settle()
        check(focused(app) is None, "a control was focused at start-up: %s" %
              (focused(app) and focused(app).get_name()))

        # The tree: every control named; the bars carry value and unit.
        tree_checks(app, [])
        bar = by_name_start(app, "Gitterkonstante g,", "scroll-bar")
        check(bar is not None and bar.get_name() == "Gitterkonstante g, 7,00 µm",
              "grating bar name: %r" % (bar and bar.get_name()))
        check(bar is not None and "Value" not in bar.get_interfaces(),
              "the grating bar still offers its raw position as value")
        count_bar = by_name_start(app, "Anzahl der Spalte N,", "scroll-bar")
        check(count_bar is not None and count_bar.get_name() == "Anzahl der Spalte N, 2 Spalte",
              "slit-count bar name: %r" % (count_bar and count_bar.get_name()))

        # A scroll-bar step: a new name with value and unit, within the budget.
        tab_to(app, lambda name: name.startswith("Gitterkonstante g,"))
        log.clear()
        key("Right")
        wait_for(lambda: bar.get_name() == "Gitterkonstante g, 7,01 µm", what="the bar's new name")
        events = log.settle()
        print("events for one scroll-bar step: %d" % len(events))
        check(len(events) <= STEP_BUDGET, "one step sent %d events:\n%s" % (len(events), log.dump(events)))
        check(any(e[0] == "object:property-change:accessible-name" and e[1] == "Gitterkonstante g, 7,01 µm"
                  for e in events), "no name change with the value")
        # Each change is sent once. A description change names only its object, not the new text,
        # and the strip's description changes twice in a step (cleared, then painted): those
        # cannot be told apart and are left to the budget.
        counts = collections.Counter((e[0], e[1], e[4]) for e in events
                                     if e[0] != "object:property-change:accessible-description")
        check(all(n == 1 for n in counts.values()), "repeated events: %s" % counts)

        # White light from the keyboard: within the budget, the focus stays on the source,
        # the covered wavelength controls are neither showing nor focusable.
        tab_to(app, lambda name: name.startswith("monochromatisches Licht"))
        log.clear()
        pressed = time.monotonic()
        key("Right")
        wait_focus(app, "weißes Licht", "the focus on white light")
        wait_for(lambda: any(e[0] == "object:state-changed:showing" and e[2] == "progress-bar" and e[3] == 0
                             for e in log.events), what="the progress bar hidden after the strip")
        events = log.settle(quiet=1.0)
        print("events for choosing white light: %d" % len(events))
        check(len(events) <= WHITE_BUDGET, "white light sent %d events:\n%s" % (len(events), log.dump(events)))
        # The strip's progress: its start and its end, and between them no more values than the
        # report interval lets through in the time the strip took (at most until the last one
        # arrived here).
        progress = [i for i, e in enumerate(events)
                    if e[0] == "object:property-change:accessible-value" and e[2] == "progress-bar"]
        took = log.arrivals[progress[-1]] - pressed if progress else 0.0
        print("  of them progress values: %d, within %.2f s" % (len(progress), took))
        check(2 <= len(progress) <= 2 + took / PROGRESS_REPORT_INTERVAL,
              "%d progress values within %.2f s:\n%s" % (len(progress), took,
                                                       log.dump([events[i] for i in progress])))
        check(focus_name(app) == "weißes Licht", "focus after white light: %s" % focus_name(app))
        tree_checks(app, ["Wellenlänge λ,", "Wellenlänge in nm"])

        # N one up: the strip waits; "Spektrum berechnen" moves the focus to the strip.
        tab_to(app, lambda name: name.startswith("Anzahl der Spalte N,"))
        key("Right")
        wait_for(lambda: by_name(app, "Spektrum berechnen", "push-button") is not None and
                 is_showing(by_name(app, "Spektrum berechnen", "push-button")), what="Spektrum berechnen")
        tab_to(app, lambda name: name.startswith("Spektrum berechnen"))
        key("space")
        strip = wait_focus(app, "Schirmbild", "the focus on the strip")
        check(strip.get_description().startswith("Schirmbild des Interferenzmusters für weißes Licht"),
              "strip description after the computation: %r" % strip.get_description())

        # The strip read by keyboard: angle and colour in words.
        key("End")
        wait_for(lambda: "Grad" in (strip.get_name() or ""), what="a reading on the strip")
        check(strip.get_name().startswith("21,16 Grad, "), "strip reading at the end: %r" % strip.get_name())

        # The plot: a Tab stop before the strip, read by keyboard.
        key("shift+Tab")
        plot = wait_focus(app, "Intensitätsverlauf", "the focus on the plot")
        key("Home")
        wait_for(lambda: "Grad" in (plot.get_name() or ""), what="a reading on the plot")
        check(plot.get_name().startswith("21,20 Grad, relative Intensität "), "plot reading: %r" % plot.get_name())
        angle = by_name(app, "Winkel unter dem Mauszeiger in Grad")
        check(angle is not None and is_focusable(angle), "the angle readout is empty or no Tab stop")

        # The info page covers the window: nothing under it showing; Escape leaves it, and the
        # focus returns to "Info".
        tab_to(app, lambda name: name.startswith("Info"))
        key("space")
        wait_focus(app, "Infoseite", "the focus on the info page")
        tree_checks(app, ["Gitterkonstante g,", "Ende", "Intensitätsverlauf", "Schirmbild"])
        key("Tab")  # from the scrolling box to the page as text
        text = wait_focus(app, "Infoseite als Text", "the page as text")
        content = text.get_text_iface()
        whole = content.get_text(0, content.get_character_count())
        check("Sinus" in whole and "Natrium" in whole, "the page text lacks formula or tables")
        key("Escape")
        wait_focus(app, "Info", "the focus back on Info")
        tree_checks(app, [])
    finally:
        proc.kill()
    if errors:
        fail("\n".join(errors))
    print("passed")


main(sys.argv[1])
