"""What the AT-SPI scripts of the window tests share: a failure that ends the
script, and finding the window's application on the accessibility bus."""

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
