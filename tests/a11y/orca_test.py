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
from desktop_session import application, fail, focused, key, pump, start_bus, start_program, wait_for  # noqa: E402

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

    def said(self):
        """Utterances since the last call."""
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                f.seek(self.read)
                text = f.read()
                self.read = f.tell()
        except FileNotFoundError:
            return []
        return re.findall(r"SPEECH OUTPUT: '(.*?)'", text)

    def wait_said(self, pattern, timeout=5.0):
        """Everything said until an utterance matches pattern (a regex); None if none did."""
        heard, end = [], time.monotonic() + timeout
        while time.monotonic() < end:
            pump(0.05)
            heard += self.said()
            if any(re.search(pattern, u) for u in heard):
                return heard
        self.missed = heard
        return None

    def stop(self):
        self.proc.kill()
        # ORCA_TEST_LOG: where to keep orca's whole log for a look after the run.
        if os.environ.get("ORCA_TEST_LOG") and os.path.exists(self.log_path):
            shutil.copy(self.log_path, os.environ["ORCA_TEST_LOG"])


def expect(orca, pattern, why, timeout=5.0):
    start = time.monotonic()
    heard = orca.wait_said(pattern, timeout)
    if heard is None:
        errors.append("%s: nothing matching %r; heard %r" % (why, pattern, orca.missed))
    return time.monotonic() - start, heard


def tab_until(orca, pattern, limit=30):
    for _ in range(limit):
        key("Tab")
        heard = orca.wait_said(pattern, 1.5)
        if heard is not None:
            return heard
    fail("Tab never reached %r" % pattern)


def main(program):
    start_bus()
    orca = Orca()
    try:
        wait_for(lambda: os.path.exists(orca.log_path) and "SPEECH OUTPUT" in open(orca.log_path, errors="replace").read(),
                 60, "orca to start")
    except SystemExit:
        if os.path.exists(orca.log_path):
            print(open(orca.log_path, errors="replace").read()[-3000:], file=sys.stderr)
        raise
    proc = start_program(program)
    try:
        app = application()
        expect(orca, r"Beugung und Interferenz am Gitter", "the window is announced", 20)
        orca.said()

        tab_until(orca, r"Gitterkonstante g, 7,00 µm")
        key("Right")
        expect(orca, r"Gitterkonstante g, 7,01 µm", "a scroll-bar step speaks value and unit")

        tab_until(orca, r"monochromatisches Licht")
        orca.said()
        key("Right")
        # How soon is a figure for the notes, not a pass mark: a loaded test machine says nothing
        # about a pupil's computer. That it is spoken at all, unhurried by the strip, is checked.
        took, _ = expect(orca, r"weißes Licht", "white light is spoken", 10)
        print("white light spoken after %.2f s" % took)

        tab_until(orca, r"Anzahl der Spalte N")
        key("Right")
        expect(orca, r"Spektrum berechnen drücken", "the black strip is announced")
        tab_until(orca, r"^Spektrum berechnen( |\.|$)")  # the button, not the strip's words
        key("space")
        expect(orca, r"Spektrum berechnet", "the computation is announced", 10)
        expect(orca, r"Schirmbild des Interferenzmusters für weißes Licht", "the strip tells what it shows")

        key("shift+Tab")
        expect(orca, r"Intensitätsverlauf", "the plot takes the focus")
        key("Right")
        expect(orca, r"-?\d+,\d+ Grad, relative Intensität \d,\d+", "the plot reading speaks angle and intensity")

        tab_until(orca, r"^Info")
        key("space")
        tab_until(orca, r"Infoseite als Text")
        key("Down")
        expect(orca, r"Intensität I unter dem Winkel Theta", "the info page's text is read")
    finally:
        proc.kill()
        orca.stop()
    if errors:
        fail("\n".join(errors))
    print("passed")


main(sys.argv[1])
