#!/usr/bin/python3
"""Reads the accessibility tree of a running program over AT-SPI, as a screen reader would.

  accessibility_tree.py registered PID          exit 0 once the program of that process is on the bus
  accessibility_tree.py check PID LABEL DUMP [WINDOW]
                                                walk its visible windows once nothing in them is loading and
                                                they have stopped changing; write the tree to DUMP, print every
                                                clickable element without a name or with no proper role (and,
                                                inside the window titled WINDOW, one Tab cannot reach), exit 1
                                                when there is one
  accessibility_tree.py focused PID             print the name of the element that has the keyboard
  accessibility_tree.py selected PID NAME       exit 0 when the page tab of that name is selected
  accessibility_tree.py shows PID NAME          exit 0 when a visible element has that name

An element is clickable when it offers an action other than taking the keyboard (a focusable widget offers
"SetFocus" whatever it is), or when its role is one a person clicks or types into. Such an element needs a
name (or a label that names it) and a role other than unknown or filler. A named leaf without a role (a
widget that draws a control and only sets its name) is read as its name alone, with nothing saying what it
is or that it acts: it counts too. Qt's bridge (6.4) exports a check box's checked state but never that a
control can be checked, not even for a QCheckBox, and a checkable push button stays a push button: only the
check box and radio button roles tell an unchecked switch from a plain button. So a push button that toggles
counts too.

With LUMRIK_A11Y_CATALOGUE set to the catalogue of the interface's language (a Qt .ts file), an element whose
name or description is an English text that the catalogue translates is read untranslated: it counts too.
"""
import os
import sys
import time
import xml.etree.ElementTree as tree

import pyatspi

CLICKED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_LINK,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
}
NAMELESS_ROLES = {pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_FILLER, pyatspi.ROLE_INVALID}
KEYED_ROLES = {pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU}
# Only taking the keyboard is not a click.
FOCUS_ACTIONS = {"SetFocus", "setfocus"}
# A runaway tree (a cycle of parents) ends the walk rather than the journey's time.
MAX_ELEMENTS = 20000
MAX_DEPTH = 60


def untranslated_texts(path):
    """The English texts that the catalogue at path translates into something else in every place it has
    them, and that are no translation of another text: an element named with one of these was left in
    English."""
    if not path:
        return set()
    translations = {}
    for message in tree.parse(path).iter("message"):
        source = message.findtext("source") or ""
        element = message.find("translation")
        translation = ""
        if element is not None:
            # Plural forms: the first one.
            forms = element.findall("numerusform")
            translation = (forms[0].text if forms else element.text) or ""
        translations.setdefault(source, set()).add(translation.strip())
    # A translation that happens to spell an English text ("Convert" is "Converter" in Portuguese) is no
    # English left over.
    translated = set().union(*translations.values()) if translations else set()
    return {source for source, found in translations.items()
            if source.strip() and source not in translated and all(text and text != source for text in found)}


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away while the desktop was read
            continue
    return None


def actions(element):
    try:
        action = element.queryAction()
    except NotImplementedError:
        return []
    except Exception:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def labelled(element):
    try:
        for relation in element.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
                target = relation.getTarget(0)
                if target is not None and target.name.strip():
                    return True
    except Exception:
        pass
    return False


def parent_focusable(element):
    try:
        parent = element.parent
        return parent is not None and parent.getState().contains(pyatspi.STATE_FOCUSABLE)
    except Exception:
        return False


def top_window(element):
    """The name of the window an element is in (the child of the application above it)."""
    try:
        while element.parent is not None and element.parent.getRole() != pyatspi.ROLE_APPLICATION:
            element = element.parent
        return element.name
    except Exception:
        return None


def walk(app):
    """Yields (depth, element, states, children) for every visible element under the application's visible
    windows (scrolled or covered ones too: a screen reader reaches them)."""
    seen = 0
    stack = [(0, app)]
    while stack:
        depth, element = stack.pop()
        seen += 1
        if seen > MAX_ELEMENTS:
            raise RuntimeError(f"more than {MAX_ELEMENTS} elements: the tree does not end")
        try:
            states = element.getState()
            count = element.childCount
        except Exception:  # gone while the tree was read
            continue
        if depth > 0 and not states.contains(pyatspi.STATE_VISIBLE):
            continue
        yield depth, element, states, count
        if depth >= MAX_DEPTH:
            continue
        children = []
        for index in range(count):
            try:
                child = element.getChildAtIndex(index)
            except Exception:
                child = None
            if child is not None:
                children.append((depth + 1, child))
        stack.extend(reversed(children))


def settled(app):
    """The visible elements as walk() yields them, once the tree has settled: nothing in it is busy (a loading
    indicator, read as a busy animation) and a second read a moment later finds the same elements with the
    same roles, names and states. A tree that never settles is read as it is at the journeys' wait limit."""
    limit = time.monotonic() + 2 * float(os.environ.get("LUMRIK_E2E_WAIT", "30"))
    last = None
    while True:
        elements = list(walk(app))
        summary, busy = [], False
        for depth, element, states, children in elements:
            try:
                summary.append((depth, element.getRole(), element.name, tuple(states.getStates()), children))
            except Exception:  # gone while the tree was read: it is still changing
                summary.append(None)
            busy = busy or states.contains(pyatspi.STATE_BUSY)
        if (not busy and summary == last) or time.monotonic() > limit:
            return elements
        last = summary
        time.sleep(0.3)  # the moment between two reads


def path_of(element):
    names = []
    try:
        parent = element.parent
        while parent is not None and len(names) < 6:
            if parent.getRole() == pyatspi.ROLE_APPLICATION:
                break
            names.append(parent.name or parent.getRoleName())
            parent = parent.parent
    except Exception:
        pass
    return " < ".join(names)


def check(pid, label, dump_path, keyboard_window=None):
    app = application(pid)
    if app is None:
        print(f"{label}: the program (process {pid}) is not on the accessibility bus")
        return 1
    offenders = []
    lines = []
    english = untranslated_texts(os.environ.get("LUMRIK_A11Y_CATALOGUE"))
    for depth, element, states, children in settled(app):
        try:
            role = element.getRole()
            role_name = element.getRoleName()
            name = element.name or ""
        except Exception:
            continue
        acts = actions(element)
        flags = [s for s, on in (("focusable", states.contains(pyatspi.STATE_FOCUSABLE)),
                                 ("checked", states.contains(pyatspi.STATE_CHECKED)),
                                 ("selected", states.contains(pyatspi.STATE_SELECTED)),
                                 ("enabled", states.contains(pyatspi.STATE_ENABLED))) if on]
        lines.append("  " * depth + f"[{role_name}] {name!r} actions={acts} {' '.join(flags)}")
        try:
            description = element.description or ""
        except Exception:
            description = ""
        left_english = [text for text in (name, description) if text in english]
        if left_english:
            offenders.append(f"  [{role_name}] {name!r} (untranslated: {left_english[0]!r}) in {path_of(element)}")
        clicked = any(a not in FOCUS_ACTIONS for a in acts) or role in CLICKED_ROLES
        roleless_control = role in NAMELESS_ROLES and children == 0 and name.strip() and depth > 1
        if not clicked and not roleless_control:
            continue
        faults = []
        if role in NAMELESS_ROLES:
            faults.append(f"role {role_name}")
        if role == pyatspi.ROLE_PUSH_BUTTON and "Toggle" in acts:
            faults.append("a switch read as a plain button")
        if not name.strip() and not labelled(element):
            faults.append("no name")
        # A scroll bar follows the wheel and the keys of what it scrolls, a menu bar's entries Alt and F10,
        # and the items of a list (or any part drawn inside a control) the keys of the control that has them.
        if (keyboard_window and role not in KEYED_ROLES and not states.contains(pyatspi.STATE_FOCUSABLE) and
                states.contains(pyatspi.STATE_ENABLED) and not parent_focusable(element) and
                top_window(element) == keyboard_window):
            faults.append("not reached with Tab")
        if faults:
            offenders.append(f"  [{role_name}] {name!r} ({', '.join(faults)}) actions={acts} in {path_of(element)}")
    with open(dump_path, "w", encoding="utf-8") as dump:
        dump.write("\n".join(lines) + "\n")
    if offenders:
        print(f"{label}: {len(offenders)} clickable element(s) a screen reader cannot announce:")
        print("\n".join(offenders))
        return 1
    print(f"{label}: {len(lines)} elements, every clickable one named")
    return 0


def focused(pid):
    app = application(pid)
    if app is None:
        return 1
    for _, element, states, _ in walk(app):
        try:
            if states.contains(pyatspi.STATE_FOCUSED) and element.getRole() != pyatspi.ROLE_FRAME:
                print(element.name)
                return 0
        except Exception:
            continue
    return 1


def selected(pid, wanted):
    app = application(pid)
    if app is None:
        return 1
    for _, element, states, _ in walk(app):
        try:
            if element.getRole() == pyatspi.ROLE_PAGE_TAB and element.name == wanted:
                return 0 if states.contains(pyatspi.STATE_SELECTED) else 1
        except Exception:
            continue
    return 1


def shows(pid, wanted):
    app = application(pid)
    if app is None:
        return 1
    for _, element, _, _ in walk(app):
        try:
            if element.name == wanted:
                return 0
        except Exception:
            continue
    return 1


def main(argv):
    if len(argv) >= 3 and argv[1] == "registered":
        return 0 if application(int(argv[2])) is not None else 1
    if len(argv) in (5, 6) and argv[1] == "check":
        return check(int(argv[2]), argv[3], argv[4], argv[5] if len(argv) == 6 else None)
    if len(argv) == 4 and argv[1] == "selected":
        return selected(int(argv[2]), argv[3])
    if len(argv) == 4 and argv[1] == "shows":
        return shows(int(argv[2]), argv[3])
    if len(argv) == 3 and argv[1] == "focused":
        return focused(int(argv[2]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
