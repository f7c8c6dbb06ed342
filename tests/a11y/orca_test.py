"""What a real screen reader says: Debian's orca on the private desktop, with a speech module
that speaks nowhere, its debug log read for the utterances ("SPEECH OUTPUT").

    private_desktop.sh /usr/bin/python3 orca_test.py <program>"""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (PATIENCE, application, fail, key, pump, start_bus, start_program,  # noqa: E402
                             tab_to, wait_focus)

HERE = os.path.dirname(os.path.abspath(__file__))
errors = []


class Orca:
    def __init__(self):
        home = os.environ["HOME"]
        prefs = os.path.join(home, "orca")
        os.makedirs(prefs, exist_ok=True)
        # Set up already (no wizard), speech through the silent module beside this file.
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            f.write('{"general": {"firstStart": false, "enableSpeech": true, '
                    '"speechServerFactory": "silent_speech", "speechServerInfo": null, '
                    '"enableBraille": false, "enableSound": false, "enableTutorialMessages": false, '
                    '"verbalizePunctuationStyle": 3, "onlySpeakDisplayedText": false}, '
                    '"keybindings": {}, "profiles": {"default": {"profile": ["Default", "default"]}}, '
                    '"pronunciations": {}}')
        self.log_path = os.path.join(home, "orca-debug.out")
        # Settings in memory: orca writes nothing into a dconf database of the machine.
        env = dict(os.environ, PYTHONPATH=HERE + os.pathsep + os.environ.get("PYTHONPATH", ""),
                   GSETTINGS_BACKEND="memory")
        self.proc = subprocess.Popen(["/usr/bin/orca", "--user-prefs", prefs, "--debug-file", self.log_path,
                                      "--disable", "braille"],
                                     env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.read = 0
        self.pending = []  # read from the log, not yet matched by a wait

    def _read(self):
        try:
            with open(self.log_path, "rb") as f:
                f.seek(self.read)
                data = f.read()
        except FileNotFoundError:
            return ""
        # Whole lines only: orca may be half-way through writing the last one.
        whole = data[:data.rfind(b"\n") + 1]
        self.read += len(whole)
        return whole.decode("utf-8", errors="replace")

    def _hear(self):
        self.pending += re.findall(r"SPEECH OUTPUT: '(.*?)'", self._read())

    def said(self):
        """Everything said and not yet matched, which is then forgotten."""
        self._hear()
        heard, self.pending = self.pending, []
        return heard

    def wait_ready(self, limit=180):
        """Waits until orca listens: its registry runs, after its event listeners are registered
        and it has greeted. However long that takes on a busy machine; fails at once if orca
        exits, and only after `limit` seconds, for a diagnosis within CTest's time, if it hangs."""
        end = time.monotonic() + limit
        while "ORCA: Starting registry" not in self._log_so_far():
            if self.proc.poll() is not None:
                fail("orca ended with status %d before it was ready:\n%s" % (self.proc.returncode,
                                                                           self._log_so_far()[-3000:]))
            if time.monotonic() > end:
                fail("orca not ready after %d s:\n%s" % (limit, self._log_so_far()[-3000:]))
            time.sleep(0.1)
        self.said()  # the greeting

    def _log_so_far(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def wait_said(self, *patterns, timeout=PATIENCE):
        """Waits until each pattern (a regex) has matched an utterance. What was said up to the
        last of those utterances is taken; what came after it stays for the next wait, since a
        handler's announcements often reach the log in one go. None if a pattern found nothing
        within `timeout` seconds (only a limit for a failing run: a passing one returns as soon
        as orca has spoken)."""
        end = time.monotonic() + timeout
        while True:
            self._hear()
            found = [next((i for i, u in enumerate(self.pending) if re.search(p, u)), None) for p in patterns]
            if None not in found:
                last = max(found) + 1
                heard, self.pending = self.pending[:last], self.pending[last:]
                return heard
            if time.monotonic() >= end:
                self.missed = list(self.pending)
                return None
            pump(0.05)

    def stop(self):
        self.proc.kill()
        # Gone before the next reader test starts: orca refuses to start beside another one.
        self.proc.wait()
        # ORCA_TEST_LOG: where to keep orca's whole log for a look after the run.
        if os.environ.get("ORCA_TEST_LOG") and os.path.exists(self.log_path):
            shutil.copy(self.log_path, os.environ["ORCA_TEST_LOG"])


def expect(orca, why, *patterns):
    """Waits until orca has said something matching each pattern; records an error if not."""
    start = time.monotonic()
    heard = orca.wait_said(*patterns)
    if heard is None:
        errors.append("%s: nothing matching %s; heard %r" % (why, " and ".join(map(repr, patterns)), orca.missed))
    return time.monotonic() - start, heard


def press(orca, *keys):
    """Types keys after forgetting what was said so far: what is heard next answers them."""
    orca.said()
    key(*keys)


def tab_until(orca, app, pattern):
    """Tabs until the focused control's name matches pattern (each Tab waits until the focus has
    moved), then waits until orca has spoken that name."""
    orca.said()
    name = tab_to(app, lambda n: re.search(pattern, n)).get_name()
    expect(orca, "the focus on %r is spoken" % name, "^" + re.escape(name))


def main(program):
    start_bus()
    orca = Orca()
    orca.wait_ready()
    proc = start_program(program)
    try:
        app = application()
        expect(orca, "the window is announced", r"Beugung und Interferenz am Gitter")
        orca.said()

        tab_until(orca, app, r"Gitterkonstante g, 7,00 µm")
        press(orca, "Right")
        expect(orca, "a scroll-bar step speaks value and unit", r"Gitterkonstante g, 7,01 µm")

        tab_until(orca, app, r"monochromatisches Licht")
        press(orca, "Right")
        # How soon is a figure for the notes, not a pass mark: a loaded test machine says nothing
        # about a pupil's computer. That it is spoken at all, unhurried by the strip, is checked.
        took, _ = expect(orca, "white light is spoken", r"weißes Licht")
        print("white light spoken after %.2f s" % took)

        tab_until(orca, app, r"Anzahl der Spalte N")
        press(orca, "Right")
        expect(orca, "the black strip is announced", r"Spektrum berechnen drücken")
        tab_until(orca, app, r"^Spektrum berechnen$")  # the button, not the strip's words
        press(orca, "space")
        # The notice and the focus on the strip come from one handler, often in one go.
        expect(orca, "the computation is announced and the strip tells what it shows", r"Spektrum berechnet",
               r"Schirmbild des Interferenzmusters für weißes Licht")

        press(orca, "shift+Tab")
        expect(orca, "the plot takes the focus", r"Intensitätsverlauf")
        press(orca, "Right")
        expect(orca, "the plot reading speaks angle and intensity", r"-?\d+,\d+ Grad, relative Intensität \d,\d+")

        tab_until(orca, app, r"^Info$")
        press(orca, "space")
        wait_focus(app, "Infoseite", "the focus on the info page")  # before a Tab moves it on
        tab_until(orca, app, r"Infoseite als Text")
        press(orca, "Down")
        expect(orca, "the info page's text is read", r"Intensität I unter dem Winkel Theta")
    finally:
        proc.kill()
        orca.stop()
    if errors:
        fail("\n".join(errors))
    print("passed")


if __name__ == "__main__":
    main(sys.argv[1])
