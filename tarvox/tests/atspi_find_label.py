#!/usr/bin/env python3
"""Reads the Tarvox window through the AT-SPI accessibility tree, as a screen reader does.

Finds the application named Tarvox on the accessibility bus and, inside it, a label whose
name contains the given text. Waits for it up to the given number of seconds.
Usage: atspi_find_label.py <text> [seconds]
Exits 0 when found; otherwise prints what it saw and exits 1.
"""
import sys
import time

import pyatspi
from gi.repository import Atspi

APPLICATION = "Tarvox"


def labels(node, depth=0):
    """Yields every label below `node`; a window of a dozen controls is shallow."""
    if node is None or depth > 20:
        return
    try:
        if node.getRole() == pyatspi.ROLE_LABEL:
            yield node
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # an object that went away while it was read
        return
    for child in children:
        yield from labels(child, depth + 1)


def main():
    expected = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
    # A call into an application that hangs fails after 10 s instead of D-Bus's 25 s, and is
    # tried again until the deadline; a loaded machine answers well within that.
    Atspi.set_timeout(10000, 30000)
    deadline = time.monotonic() + seconds
    applications, names = [], []
    while True:
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            applications = [desktop.getChildAtIndex(i).name for i in range(desktop.childCount)]
            for i in range(desktop.childCount):
                application = desktop.getChildAtIndex(i)
                if application is None or application.name != APPLICATION:
                    continue
                names = [label.name for label in labels(application)]
                for name in names:
                    if expected in name:
                        print(f"AT-SPI: {APPLICATION} has the label '{name}'")
                        return 0
        except Exception as error:  # the bus or the application not ready yet
            names = [f"({error})"]
        if time.monotonic() >= deadline:
            break
        time.sleep(0.2)
    if APPLICATION not in applications:
        print(f"FAIL: no application named {APPLICATION} on the accessibility bus "
              f"(applications: {applications})", file=sys.stderr)
    else:
        print(f"FAIL: no label of {APPLICATION} names '{expected}' (labels: {names})",
              file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
