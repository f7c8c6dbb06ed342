"""What the screen reader says on the web page: Debian's Chromium, not headless, on the private
desktop with its renderer's accessibility forced on, the built page served from this machine,
and orca with the silent speech module, as in the window's reader test (orca_test.py).

    private_desktop.sh /usr/bin/python3 orca_web_test.py <site-folder>"""

import functools
import http.server
import json
import os
import re
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import fail, key, start_bus, states, wait_for, walk  # noqa: E402
from orca_test import Orca, errors, expect, press  # noqa: E402

from gi.repository import Atspi  # noqa: E402

PAGE_TITLE = "Beugung und Interferenz am Gitter"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    # The page's modules and its WebAssembly need their types; the rest as Python knows them.
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".js": "text/javascript", ".wasm": "application/wasm",
                             ".webmanifest": "application/manifest+json"})

    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def start_chromium(url):
    """Chromium as a window of its own (--app: no tabs or address bar to Tab through), its tree
    on the private accessibility bus."""
    profile = tempfile.mkdtemp(prefix="chromium-", dir=os.environ.get("XDG_RUNTIME_DIR"))
    # A browser set to German: the languages it asks pages for (navigator.language).
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
        json.dump({"intl": {"accept_languages": "de-DE,de", "selected_languages": "de-DE,de"},
                   "translate": {"enabled": False}}, f)
    env = dict(os.environ, ACCESSIBILITY_ENABLED="1")
    log = open(os.path.join(os.environ.get("XDG_RUNTIME_DIR", "/tmp"), "chromium.log"), "w")
    return subprocess.Popen(
        ["/usr/bin/chromium", "--no-sandbox", "--test-type", "--force-renderer-accessibility", "--user-data-dir=" + profile,
         "--no-first-run", "--no-default-browser-check", "--disable-gpu", "--disable-features=Translate,TranslateUI",
         "--password-store=basic", "--lang=de-DE", "--window-position=0,0", "--window-size=1200,1000",
         "--app=" + url],
        env=env, stdout=log, stderr=log)


def page_document():
    """The page's document in Chromium's tree, once it is there."""

    def find():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or "chrom" not in (app.get_name() or "").lower():
                continue
            for node in walk(app):
                if node.get_role() == Atspi.Role.DOCUMENT_WEB and node.get_name() == PAGE_TITLE:
                    return node
        return None

    return wait_for(find, what="the page's document in Chromium's accessibility tree")


def by_name(root, pattern):
    for node in walk(root):
        if re.search(pattern, node.get_name() or ""):
            return node
    return None


def focused_in(document):
    """The focused control in the page; the document itself is focused around it."""
    for node in walk(document):
        if node != document and states(node).contains(Atspi.StateType.FOCUSED):
            return node
    return None


def tab_until(orca, document, pattern, backwards=False, limit=40):
    """Tabs (or Shift+Tabs) until the focused control's name matches; then waits until orca has
    spoken it. Each Tab waits until the focus has moved on."""
    orca.said()
    node = focused_in(document)
    for _ in range(limit):
        if node is not None and re.search(pattern, node.get_name() or ""):
            name = node.get_name()
            expect(orca, "the focus on %r is spoken" % name, re.escape(name))
            return node
        before = node and node.get_name()
        key("shift+Tab" if backwards else "Tab")
        node = wait_for(lambda: (lambda now: now if now is not None and now.get_name() != before else None)(
            focused_in(document)), what="the focus to move on from %r" % before)
    fail("Tab never reached %r" % pattern)


def main(site):
    start_bus()
    orca = Orca()
    orca.wait_ready()
    server, url = serve(site)
    # A preset with a value no bar can take: the page says so in its notice line.
    browser = start_chromium(url + "?slits=5.5")
    try:
        document = page_document()
        wait_for(lambda: by_name(document, r"^Gitterkonstante g"), what="the page's controls")
        # The keyboard goes to Chromium's window: a display without a window manager gives the
        # focus to no window by itself.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", PAGE_TITLE, "windowfocus"],
                       check=True, stdout=subprocess.DEVNULL)
        expect(orca, "the notice of the unusable preset value is announced",
               r"Nicht verwendet, kein möglicher Wert: slits=5\.5")

        tab_until(orca, document, r"^Gitterkonstante g")
        press(orca, "Right")
        _, heard = expect(orca, "a bar step speaks the value with its unit", r"7,01 µm")
        if heard and any(re.search(r"\b701\b", u) for u in heard):
            errors.append("a bar step speaks the raw position: %r" % heard)

        tab_until(orca, document, r"^Monochromatisches Licht|^monochromatisch")
        press(orca, "Right")
        expect(orca, "white light is spoken", r"[Ww]eißes Licht")

        tab_until(orca, document, r"^Anzahl der Spalte N")
        press(orca, "Right")
        # "Spektrum berechnen" comes first in the window's tab order: back from N.
        tab_until(orca, document, r"^Spektrum berechnen$", backwards=True)
        press(orca, "space")
        expect(orca, "the computation is announced and the strip tells what it shows", r"Spektrum berechnet",
               r"Schirmbild")

        press(orca, "shift+Tab")
        expect(orca, "the plot takes the focus", r"Intensitätsverlauf")
        press(orca, "Right")
        expect(orca, "the plot reading speaks angle and intensity", r"-?\d+,\d+ Grad, relative Intensität \d,\d+")
    finally:
        browser.kill()
        orca.stop()
        server.shutdown()
    if errors:
        fail("\n".join(errors))
    print("passed")


if __name__ == "__main__":
    main(sys.argv[1])
