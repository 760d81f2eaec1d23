#!/usr/bin/python3
"""solvance-window as a screen reader sees it through AT-SPI.

Usage: accessibility_client.py OUTPUT_FOLDER SOLVANCE_WINDOW   (inside accessibility_test.sh)

Starts solvance-window once it listens for events, as a screen reader that
is already running would: the toolkit's bridge learns which events are
listened for when it starts and from signals afterwards, and a listener
registered while it starts can be missed. Then finds the window's grid in the accessibility tree, checks that it holds the
grid's text with the caret behind the prompt, types a session with xdotool
(three sides, an ambiguous pair, a refused line) and checks that each outcome
raises an event on the grid's notification carrying the spoken form, and that
typing raises the grid's own text and caret events. Writes the accessible tree
and the events heard to OUTPUT_FOLDER. Exits 1 on the first failure.
"""

import atexit
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

OUTPUT = sys.argv[1]
PROGRAM = sys.argv[2]
HEADING = " Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC."
FIRST_PROMPT = "  Side AB (feet, inches) = "
THREE_SIDES = (
    "Side AB: 3 feet 0.00 inches, 3.0000 feet. Side AC: 4 feet 0.00 inches, 4.0000 feet. "
    "Side BC: 5 feet 0.00 inches, 5.0000 feet. "
    "Angle ACB: 36 degrees 52.19 minutes, 36.8699 degrees, 0.6435011 radians. "
    "Angle ABC: 53 degrees 7.81 minutes, 53.1301 degrees, 0.9272952 radians. "
    "Angle BAC: 90 degrees 0.00 minutes, 90.0000 degrees, 1.5707963 radians. "
    "Area: 6 square feet 0.00 square inches, 6.0000 square feet."
)
TWO_TRIANGLES_START = "Two triangles fit. First triangle: Side AB: 5 feet 0.00 inches, 5.0000 feet."
REFUSED = (
    "1a was not accepted for Side AB (feet, inches). Type a number of up to 5 digits, and if "
    "needed a comma and a second number of up to 4 digits, each with at most one decimal point, "
    "such as 12,6. Re-enter or enter X to exit."
)

heard = []


def fail(message):
    print("FAIL:", message, flush=True)
    write_events()
    sys.exit(1)


def write_events():
    with open(f"{OUTPUT}/desktop_accessible_events.txt", "w") as out:
        for line in heard:
            out.write(line + "\n")


def listen(event):
    try:
        source = event.source.getRoleName()
    except Exception:
        source = "?"
    data = event.any_data if isinstance(event.any_data, str) else ""
    heard.append(f"{event.type} {source} {event.detail1} {event.detail2} {data!r}")


def pump(seconds, until=lambda: False):
    """Runs the event loop for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def find_application():
    for _ in range(600):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == "solvance-window":
                return application
        time.sleep(0.1)
    fail("solvance-window is not in the accessibility tree")


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount), text.caretOffset


def tree(accessible, depth=0):
    lines = []
    try:
        text, caret = text_of(accessible)
        shown = f" text={text[-60:]!r} caret={caret}"
    except NotImplementedError:
        shown = ""
    states = " ".join(
        pyatspi.stateToString(s) for s in accessible.getState().getStates()
        if s in (pyatspi.STATE_FOCUSED, pyatspi.STATE_EDITABLE, pyatspi.STATE_MULTI_LINE,
                 pyatspi.STATE_SHOWING, pyatspi.STATE_VISIBLE))
    lines.append(f"{'  ' * depth}{accessible.getRoleName()} {accessible.name[:60]!r} [{states}]{shown}")
    for child in accessible:
        if child is not None:
            lines.extend(tree(child, depth + 1))
    return lines


def focus_window():
    """Gives the window X's keyboard focus, which no window manager gives it here."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Enter argument values",
                    "windowfocus", "--sync"], check=True, timeout=60)


def type_keys(text):
    subprocess.run(["xdotool", "type", "--delay", "40", "--", text], check=True)


def notification_said(words):
    wanted = f"object:text-changed:insert notification 0 {len(words)} {words!r}"
    return any(line == wanted for line in heard)


def start_window():
    window = subprocess.Popen([PROGRAM], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                              stdout=subprocess.DEVNULL)

    def stop():
        window.kill()
        window.wait()

    atexit.register(stop)


def main():
    for kind in ("object:text-changed", "object:text-caret-moved", "object:state-changed:showing"):
        pyatspi.Registry.registerEventListener(listen, kind)
    start_window()
    application = find_application()

    def grid_found():
        found = pyatspi.findDescendant(
            application, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a.childCount == 1
            and a.getChildAtIndex(0).getRole() == pyatspi.ROLE_NOTIFICATION)
        return found

    grid = None
    for _ in range(600):
        grid = grid_found()
        if grid is not None and text_of(grid)[0].endswith(FIRST_PROMPT):
            break
        pump(0.1)
    if grid is None:
        fail("no grid with a notification in the tree:\n" + "\n".join(tree(application)))
    text, caret = text_of(grid)
    if HEADING not in text or not text.endswith(FIRST_PROMPT):
        fail(f"the grid's text is not the screen's: {text!r}")
    if caret != len(text):
        fail(f"the caret stands at {caret}, not behind the prompt at {len(text)}")
    if grid.name != "Side AB (feet, inches)":
        fail(f"the grid is named {grid.name!r}, not by its prompt")
    if not grid.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the grid does not have the focus")

    focus_window()
    type_keys("3\n4\n5\n")
    if not pump(60, lambda: notification_said(THREE_SIDES)):
        fail("no notification said the three sides' result")
    if not any(line == f"object:text-changed:insert text {caret} 1 '3'" for line in heard):
        fail("typing 3 raised no insertion of '3' at the caret")
    text, caret = text_of(grid)
    if " Side AB =       3',   0.00\"      3.0000" not in text or caret != len(text):
        fail(f"the grid's text after the pass: {text!r}, caret {caret}")

    type_keys("5\n8\n\n30\n")
    if not pump(60, lambda: any(line.startswith("object:text-changed:insert notification 0")
                                and f"'{TWO_TRIANGLES_START}" in line for line in heard)):
        fail("no notification said both triangles")
    type_keys("1a\n")
    if not pump(60, lambda: notification_said(REFUSED)):
        fail("no notification said why 1a was refused")
    if not any(line.startswith("object:state-changed:showing notification 1") for line in heard):
        fail("the notification was never shown")

    with open(f"{OUTPUT}/desktop_accessible_tree.txt", "w") as out:
        out.write("\n".join(tree(application)) + "\n")
    write_events()
    print("accessible tree and events written to", OUTPUT, flush=True)


main()
