#!/usr/bin/python3
"""Prints what a screen reader finds of a running program through AT-SPI:
one line per accessible object, tab-separated: depth, role, name,
description, value (empty where it has none) and child count. Waits up to
30 seconds for the application named on the command line to appear on the
accessibility bus; exits 1 if it does not.

Debian's python3-pyatspi lives with the system's Python, hence the path."""

import sys
import time

import pyatspi

# Lists of more items than this are cut: a pie of 5000 slices is read in
# full by a reader on demand, a test needs the start.
MAX_CHILDREN = 60


def find_application(name, seconds=30.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def value_of(accessible):
    try:
        return "%g" % accessible.queryValue().currentValue
    except NotImplementedError:
        return ""


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def walk(accessible, depth):
    count = accessible.childCount
    print("\t".join([str(depth), accessible.getRoleName(), clean(accessible.name),
                     clean(accessible.description), value_of(accessible), str(count)]))
    for i in range(min(count, MAX_CHILDREN)):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1)


def main():
    app = find_application(sys.argv[1])
    if app is None:
        print("no application named %r on the accessibility bus" % sys.argv[1], file=sys.stderr)
        return 1
    walk(app, 0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
