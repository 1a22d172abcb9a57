"""Reads the running program's window through the accessibility bus, as a
screen reader does: the fields' names, the worksheet's description, the
description again after a digit has been typed into the first field and in the
step mode, and the four methods of the mode choice, each chosen through the bus.

    atspi_read.py WINDOW_ID
Prints the tree it read; exits 1 when something is not as a reader needs it.
"""
import subprocess
import sys
import time

import pyatspi
from atspi_bus import fail, find_application as find_titled
from gi.repository import GLib

WINDOW = sys.argv[1]
TITLE = "Schriftliche Multiplikation und Division"


def walk(node, depth, lines, found):
    role = node.getRoleName()
    description = node.description
    line = "%s%s name=%r" % ("  " * depth, role, node.name)
    if description:
        line += " description=%r" % description
    lines.append(line)
    found.setdefault((role, node.name), node)
    for child in node:
        if child is not None:
            walk(child, depth + 1, lines, found)


def read_tree(window):
    lines, found = [], {}
    walk(window, 0, lines, found)
    return lines, found


app, window = find_titled(TITLE)
lines, found = read_tree(window)
print("application %r" % app.name)
print("\n".join(lines))

for name in ("Zahl 1 =", "Zahl 2 ="):
    if ("text", name) not in found:
        fail("no text field named %r" % name)
    hint = found[("text", name)].description
    if hint != "Zahlen dürfen maximal 9 Stellen besitzen!":
        fail("field %r is described as %r" % (name, hint))

sheet = found.get(("image", "Arbeitsblatt"))
if sheet is None:
    fail("no image named 'Arbeitsblatt'")
before = sheet.description
if not before.startswith("Aufgabe: 145,8 · 14,03.") or not before.endswith(
        "145,8 · 14,03 = 2045,574."):
    fail("the worksheet is described as %r" % before)

# The first field has the keyboard and its text selected: a digit at its end.
# The worksheet's announcements are collected while the typing is delivered.
announced = []


def on_description(event):
    if event.source is not None and event.source.name == "Arbeitsblatt":
        announced.append(event.source.description)


def type_digit():
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True)
    subprocess.run(["xdotool", "key", "End"], check=True)
    subprocess.run(["xdotool", "type", "7"], check=True)
    return False


pyatspi.Registry.registerEventListener(on_description,
                                       "object:property-change:accessible-description")
GLib.timeout_add(300, type_digit)
GLib.timeout_add(5000, pyatspi.Registry.stop)
pyatspi.Registry.start()
after = sheet.description
print("after typing 7: description=%r" % after)
print("announcements: %d" % len(announced))
if len(announced) != 1:
    fail("typing one digit was announced %d times" % len(announced))
if not after.endswith("145,87 · 14,03 = 2046,5561."):
    fail("after typing 7 the worksheet is described as %r" % after)
# The step mode says its current step.
subprocess.run(["xdotool", "key", "F5"], check=True)
stepped = after
for _ in range(100):
    stepped = sheet.description
    if stepped != after:
        break
    time.sleep(0.1)
print("after F5: description=%r" % stepped)
if not stepped.startswith("Schritt 1 von 9: Aufgabe: 145,87 · 14,03."):
    fail("in the step mode the worksheet is described as %r" % stepped)

# The four methods, chosen as a screen reader's user does, through the bus.
subprocess.run(["xdotool", "key", "Escape"], check=True)


def described_as(start):
    text = sheet.description
    for _ in range(100):
        text = sheet.description
        if text.startswith(start):
            break
        time.sleep(0.1)
    return text


_, found = read_tree(window)
methods = {
    "Addition": "Aufgabe: 4785 plus 2396. ",
    "Subtraktion": "Aufgabe: 7203 minus 2468 (Abziehen mit Entbündeln). ",
    "Division": "Aufgabe: 1458 : 143.",
    "Multiplikation": "Aufgabe: 145,8 · 14,03.",
}
for label, start in methods.items():
    item = found.get(("radio button", label))
    if item is None:
        fail("no radio button %r" % label)
    action = item.queryAction()
    action.doAction(0)
    text = described_as(start)
    print("%s chosen: description=%r" % (label, text))
    if not text.startswith(start):
        fail("with %s chosen the worksheet is described as %r" % (label, text))
    if label == "Subtraktion" and "Einer: 3 minus 8 geht nicht" not in text:
        fail("the subtraction's columns are not said: %r" % text)
print("the worksheet reads as the sheet in words, before and after an edit, step by step and in "
      "all four methods")
