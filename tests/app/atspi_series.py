"""A pupil's series in the running program: 408 : 4 typed as 12 with the
keyboard through xdotool, the forgotten 0 heard through the accessibility bus,
then "Neue Aufgabe" (Ctrl+N) sets the next division; the practice log in the
data folder (XDG_DATA_HOME) then holds the row of the forgotten 0.

    atspi_series.py WINDOW_ID
Saves the window after the check and after "Neue Aufgabe" to
$SERIES_SCREENSHOT-1.png and -2.png when that is set. Exits 1 when the
worksheet or the log does not say what it should.
"""
import os
import re
import sqlite3
import subprocess
import sys

from atspi_bus import fail, find, find_application, said_with

WINDOW = sys.argv[1]
TITLE = "Schriftliche Multiplikation und Division"


def keys(*names):
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True)
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def screenshot(number):
    base = os.environ.get("SERIES_SCREENSHOT")
    if base:
        subprocess.run(["import", "-window", WINDOW, "%s-%d.png" % (base, number)], check=True)


window = find_application(TITLE)[1]
sheet = find(window, "image", "Arbeitsblatt")
division = find(window, "radio button", "Division")
if sheet is None or division is None:
    fail("no worksheet image or no radio button 'Division'")
division.queryAction().doAction(0)
said_with(sheet, "Aufgabe: 1458 : 143")
for name, text in (("Zahl 1 =", "408"), ("Zahl 2 =", "4")):
    field = find(window, "text", name)
    if field is None:
        fail("no text field %r" % name)
    field.queryEditableText().setTextContents(text)
said_with(sheet, "Aufgabe: 408 : 4")

keys("F6")
said_with(sheet, "Üben.")
keys("1", "Up", "Right", "2", "Return")
text = said_with(sheet, "Du hast eine 0 im Ergebnis vergessen")
print("after the check: %r" % text)
if "Du hast eine 0 im Ergebnis vergessen" not in text:
    fail("the forgotten 0 is not named: %r" % text)
screenshot(1)

keys("ctrl+n")
text = said_with(sheet, r"^Üben\. Kästchen: .*, leer\.")
print("after Neue Aufgabe: %r" % text)
if not re.match(r"^Üben\. Kästchen: .*, leer\.", text):
    fail("Neue Aufgabe did not set a fresh task to practise: %r" % text)
screenshot(2)

log = os.path.join(os.environ["XDG_DATA_HOME"], "schriftlich", "uebungsprotokoll.sqlite")
if not os.path.exists(log):
    fail("no practice log at %s" % log)
with sqlite3.connect(log) as db:
    rows = db.execute("SELECT method, layout, task, answer, correct, mistake FROM answers").fetchall()
print("log: %r" % rows)
if ("division", "school", "408 : 4", "12", 0, "zero-in-quotient-forgotten") not in rows:
    fail("the log has no row of 408 : 4 = 12 with the forgotten 0: %r" % rows)
print("408 : 4 = 12 heard, a new task set, and the forgotten 0 kept in the log")
