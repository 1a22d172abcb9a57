"""What the AT-SPI scripts of the window tests share: a failure that ends the
script, finding the window's application on the accessibility bus, a node
below it, and waiting for what the worksheet says."""

import re
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_application(title):
    """The application and its window named `title`, waited for up to 10 s."""
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == title:
                    return app, window
        time.sleep(0.1)
    fail("no application with a window named '%s' on the bus" % title)
    return None, None


def find(node, role, name):
    """The first node below `node` (itself included) of that role and name."""
    if node.getRoleName() == role and node.name == name:
        return node
    for child in node:
        if child is not None:
            found = find(child, role, name)
            if found is not None:
                return found
    return None


def said_with(sheet, pattern):
    """What `sheet` says, once it matches `pattern` (waited for up to 10 s)."""
    text = sheet.description
    for _ in range(100):
        text = sheet.description
        if re.search(pattern, text):
            break
        time.sleep(0.1)
    return text
