"""Practises 408 : 4 in the running program as a pupil does, with the keyboard
through xdotool, and reads what the worksheet says through the accessibility
bus, as a screen reader does: the current box, the digit typed, after the
check the forgotten 0 of the quotient and the wrong box's mark, after a second
Enter the hint to the place.

    atspi_practice.py WINDOW_ID
Saves the window to $PRACTICE_SCREENSHOT when that is set. Exits 1 when the
worksheet does not say what it should.
"""
import os
import subprocess
import sys

from atspi_bus import fail, find, find_application as find_titled, said_with

WINDOW = sys.argv[1]
TITLE = "Schriftliche Multiplikation und Division"


def keys(*names):
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True)
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


window = find_titled(TITLE)[1]
sheet = find(window, "image", "Arbeitsblatt")
if sheet is None:
    fail("no image named 'Arbeitsblatt'")
division = find(window, "radio button", "Division")
if division is None:
    fail("no radio button 'Division'")
division.queryAction().doAction(0)
said_with(sheet, "Aufgabe: 1458 : 143")
for name, text in (("Zahl 1 =", "408"), ("Zahl 2 =", "4")):
    field = find(window, "text", name)
    if field is None:
        fail("no text field %r" % name)
    field.queryEditableText().setTextContents(text)
text = said_with(sheet, "Aufgabe: 408 : 4")
if "Aufgabe: 408 : 4" not in text:
    fail("the worksheet does not show 408 : 4: %r" % text)

keys("F6")
text = said_with(sheet, "Üben.")
print("F6: %r" % text)
if "Kästchen: Hunderterstelle des Ergebnisses, leer." not in text:
    fail("the practice mode does not say its first box: %r" % text)

# The pupil writes 1, goes up to the quotient and one box on, writes 2: 408 : 4 = 12.
keys("1")
text = said_with(sheet, "1 geschrieben in Hunderterstelle des Ergebnisses.")
print("after 1: %r" % text)
if "1 geschrieben in Hunderterstelle des Ergebnisses." not in text:
    fail("the typed 1 is not said: %r" % text)
keys("Up", "Right", "2", "Return")
text = said_with(sheet, "Du hast eine 0 im Ergebnis vergessen")
print("after the check: %r" % text)
if "Du hast eine 0 im Ergebnis vergessen" not in text:
    fail("the forgotten 0 is not named: %r" % text)
if "Schritt" in text:
    fail("the finding names a step number: %r" % text)

# Back to the 2: the screen reader hears its mark.
keys("shift+Tab")
text = said_with(sheet, "Kästchen: Zehnerstelle des Ergebnisses, 2, falsch.")
print("back on the 2: %r" % text)
if "Kästchen: Zehnerstelle des Ergebnisses, 2, falsch." not in text:
    fail("the wrong 2 is not said as wrong: %r" % text)

# Enter again: a hint to the place, not the digit.
keys("Return")
text = said_with(sheet, "Schau auf die Zehnerstelle des Ergebnisses:")
print("the hint: %r" % text)
if "Schau auf die Zehnerstelle des Ergebnisses:" not in text:
    fail("no hint to the place of the 0: %r" % text)

screenshot = os.environ.get("PRACTICE_SCREENSHOT")
if screenshot:
    subprocess.run(["import", "-window", WINDOW, screenshot], check=True)
print("408 : 4 = 12 typed in the practice mode names the forgotten 0 of the quotient")
