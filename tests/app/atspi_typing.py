"""Types into the running program keystroke by keystroke, as a teacher does in
front of a class, and reads the window through the accessibility bus after
each key: 1300 into "Zahl 1 =" of the subtraction 7203 - 2468 (refused while
the second number is 2468: the result would be negative), then 522 into
"Zahl 2 =" (accepted from its first digit on), then
"12a" into the addition. After every key no other window has opened, the field
holds every character typed, and the line under the fields says why the number
is refused (or is gone). Under an English locale (SCHRIFTLICH_LANGUAGE=en) the
fields, the methods and the menus are read in English.

    atspi_typing.py WINDOW_ID
"""
import os
import subprocess
import sys
import time

import pyatspi
from atspi_bus import fail, find_application as find_titled

WINDOW = sys.argv[1]
ENGLISH = os.environ.get("SCHRIFTLICH_LANGUAGE") == "en"
TITLE = ("Written multiplication and division" if ENGLISH
         else "Schriftliche Multiplikation und Division")
FIRST, SECOND = ("Number 1 =", "Number 2 =") if ENGLISH else ("Zahl 1 =", "Zahl 2 =")
METHODS = (["Multiplication", "Division", "Addition", "Subtraction"] if ENGLISH
           else ["Multiplikation", "Division", "Addition", "Subtraktion"])
MENUS = (["File", "Edit", "View", "Practice", "Help"] if ENGLISH
         else ["Datei", "Bearbeiten", "Ansicht", "Üben", "Hilfe"])


def nodes(node, found):
    found.append(node)
    for child in node:
        if child is not None:
            nodes(child, found)
    return found


def windows(app):
    return [w.name for w in app if w is not None]


def everything(app):
    found = []
    for window in app:
        if window is not None:
            nodes(window, found)
    return found


def named(app, role, name):
    for node in everything(app):
        if node.getRoleName() == role and node.name == name:
            return node
    fail("no %s named %r" % (role, name))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def refusal_line(app):
    """The red line under the fields: the label that says why, if showing."""
    for node in everything(app):
        if node.getRoleName() == "label" and node.getState().contains(pyatspi.STATE_SHOWING):
            if "negativ" in node.name or "keine Zahl" in node.name:
                return node.name
    return ""


def key(name):
    subprocess.run(["xdotool", "key", "--window", WINDOW, name], check=True)


def settle(check, what):
    for _ in range(100):
        if check():
            return
        time.sleep(0.05)
    fail(what)


app = find_titled(TITLE)[0]
top_level = windows(app)
print("windows: %r" % top_level)

for label in METHODS:
    named(app, "radio button", label)
menus = [child.name for node in everything(app) if node.getRoleName() == "menu bar"
         for child in node if child is not None]
print("menu bar: %r" % menus)
if [m.replace("&", "") for m in menus] != MENUS:
    fail("the menu bar reads %r" % menus)

named(app, "radio button", METHODS[3]).queryAction().doAction(0)
first = named(app, "text", FIRST)
second = named(app, "text", SECOND)
settle(lambda: text_of(first) == "7203", "the subtraction's first number is not there")

subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True)
first.queryComponent().grabFocus()
settle(lambda: first.getState().contains(pyatspi.STATE_FOCUSED), "the first field has no focus")
key("ctrl+a")


def type_and_read(field, char, expected_text, refused):
    key(char)
    settle(lambda: text_of(field) == expected_text,
           "after %r the field holds %r, not %r" % (char, text_of(field), expected_text))
    if refused:
        settle(lambda: refused in refusal_line(app),
               "after %r the line says %r" % (char, refusal_line(app)))
    else:
        settle(lambda: refusal_line(app) == "", "after %r the line still says %r"
               % (char, refusal_line(app)))
    if windows(app) != top_level:
        fail("after %r the windows are %r" % (char, windows(app)))
    if not field.getState().contains(pyatspi.STATE_FOCUSED):
        fail("after %r the field lost the keyboard" % char)
    print("typed %r: field %r, line %r" % (char, text_of(field), refusal_line(app)))


for char, text in (("1", "1"), ("3", "13"), ("0", "130"), ("0", "1300")):
    type_and_read(first, char, text, "denn 2468 ist größer als %s." % text)
key("Tab")
settle(lambda: second.getState().contains(pyatspi.STATE_FOCUSED), "Tab did not reach field 2")
key("ctrl+a")
for char, text in (("5", "5"), ("2", "52"), ("2", "522")):
    type_and_read(second, char, text, None)
sheet = named(app, "image", "Arbeitsblatt")
if "1300 minus 522" not in sheet.description:
    fail("the worksheet is described as %r" % sheet.description)

named(app, "radio button", METHODS[2]).queryAction().doAction(0)
settle(lambda: text_of(first) == "4785", "the addition's first number is not there")
first.queryComponent().grabFocus()
settle(lambda: first.getState().contains(pyatspi.STATE_FOCUSED), "the first field has no focus")
key("ctrl+a")
type_and_read(first, "1", "1", None)
type_and_read(first, "2", "12", None)
type_and_read(first, "a", "12a", "‚12a‘ ist keine Zahl.")
type_and_read(first, "1", "12a1", "‚12a1‘ ist keine Zahl.")
print("every key reached its field, no window opened, and the line under the fields said why")
