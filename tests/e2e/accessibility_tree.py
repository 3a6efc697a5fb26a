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
  accessibility_tree.py roles PID LABEL [WINDOW [--distinct]]
                                                the roles and states rules below over the visible windows (or
                                                the one titled WINDOW); --distinct: no two buttons there share
                                                a name; prints every breach, exit 1 when there is one
  accessibility_tree.py window PID WINDOW       print the role of the window of that title and "active" or
                                                "inactive"
  accessibility_tree.py element PID NAME [ROLE] print the role, the states and the name of the visible element
                                                of that name (the first one; of that role, "list item" ...;
                                                a NAME ending in * names one that begins so)
  accessibility_tree.py place PID NAME [ROLE]   print where the element named NAME is: "x y width height"
  accessibility_tree.py value PID NAME [ROLE]   print the value a screen reader reads of the element named
                                                NAME: "lowest highest step current | description"
  accessibility_tree.py children PID NAME [ROLE]
                                                print the names of the children of the visible element of that
                                                name (of that role), one a line, in the order they are read
  accessibility_tree.py siblings PID NAME [ROLE]
                                                print the names of the enabled elements of that role (of its own
                                                without one) beside the visible element of that name, itself among
                                                them, shown or scrolled out of sight, in the order they are read
  accessibility_tree.py in-view PID NAME [ROLE] exit 0 when the visible element of that name (of that role) lies
                                                whole inside every element around it (none scrolls or cuts it
                                                off); print where it and the one that cuts it lie otherwise

  accessibility_tree.py tab-walk PID WINDOW UNTIL [--back] [--max N]
                                                walk the Tab stops of the window titled WINDOW as a keyboard
                                                user does (xdotool's Tab, or Shift+Tab with --back), from the
                                                one with the keyboard until one named in UNTIL (names apart by
                                                "|") has it: at each stop exactly one focusable element reads
                                                as focused and has a name, and its ring shows (the pixels of
                                                its place change as the keyboard leaves it); prints a line
                                                "role | name | ring" per stop, each fault, exit 1 on a fault

  accessibility_tree.py tab-to PID WINDOW NAME [ROLE] [--max N]
                                                Tab (at most N times, 80) until the one element of the window
                                                titled WINDOW that reads as focused is named NAME (of ROLE);
                                                exit 1 when it never is (printing where the keyboard was)

A screen reader's rules, one function each (rule_*), for the journeys to call:
  accessibility_tree.py listen PID LOG          keep writing every focus the program reports to LOG (PID 0: any
                                                program on the bus, for a listener that runs before the
                                                program starts, as a screen reader does), a line
                                                "[role] name" each, and every new name, description or value
                                                of the element with the keyboard (spoken as it changes), a
                                                line "said [role] name: the new text" each, until killed
                                                (run it in the background)
  accessibility_tree.py hear PID LOG            as listen, every event a screen reader speaks from: a line
                                                "EVENT | [role] name | detail" each (focus, a state that came
                                                or went, a changed name, description or value, an element
                                                shown), until killed
  accessibility_tree.py focus-reported PID NAME [ROLE]
                                                exit 0 when exactly one element of the program reads as
                                                focused, named NAME (and of that role), and it is focusable
  accessibility_tree.py focus-stop PID          wait (the journeys' wait limit) until exactly one element of the
                                                program reads as focused and it is focusable, then print its
                                                role and, on the next line, its name, both from the one read
                                                of the tree that found it (a stop as focus-reported checks it,
                                                for the name the same read gives), and on a third line the
                                                name the first read that found anything focused gave it (a
                                                live value may rename it meanwhile); print what reads as
                                                focused and exit 1 when it never comes to that
  accessibility_tree.py reads PID TEXT...       exit 0 when every TEXT is in the name or description of a
                                                visible element (print the ones missing otherwise); a TEXT
                                                "re:PATTERN" is a regular expression
  accessibility_tree.py press PID NAME ACTION [ROLE]
                                                run ACTION (Toggle, Press ...) of the visible element named
                                                NAME (of that role), as a screen reader's user does
  accessibility_tree.py state PID NAME STATE [ROLE]
                                                exit 0 when the visible element named NAME (of that role)
                                                has STATE (checked, focused, selected ...)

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
import re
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


def find(pid, wanted, role_name=None):
    """The first visible element named wanted (of the role named role_name when given), or None."""
    app = application(pid)
    if app is None:
        return None
    for _, element, _, _ in walk(app):
        try:
            if element.name == wanted and (role_name is None or element.getRoleName() == role_name):
                return element
        except Exception:
            continue
    return None


def rule_listen(pid, log_path):
    """Writes each focus the program reports (the events a screen reader speaks from) to log_path."""
    import pyatspi as atspi

    def heard(event):
        try:
            if event.type.startswith("object:state-changed:focused") and not event.detail1:
                return
            source = event.source
            if pid and source.get_process_id() != pid:
                return
            with open(log_path, "a", encoding="utf-8") as log:
                log.write(f"[{source.getRoleName()}] {source.name}\n")
        except Exception:
            pass

    def said(event):
        # What changes on the element with the keyboard is spoken as it changes (Orca presents a new name,
        # description or value of its locus of focus): "said [role] name: what changed".
        try:
            source = event.source
            if (pid and source.get_process_id() != pid) or not source.getState().contains(pyatspi.STATE_FOCUSED):
                return
            if event.type.endswith("accessible-description"):
                text = source.description or ""
            elif event.type.endswith("accessible-value"):
                text = f"{source.queryValue().currentValue:g}"
            else:
                text = source.name or ""
            with open(log_path, "a", encoding="utf-8") as log:
                log.write(f"said [{source.getRoleName()}] {source.name}: {text}\n")
        except Exception:
            pass

    atspi.Registry.registerEventListener(heard, "object:state-changed:focused", "focus:")
    # As Orca does, it listens for changed names too: the program sends them only to a listener that asks,
    # and the names read at a focus would otherwise be those read first (a bell that came to count an
    # alert read as it was before).
    atspi.Registry.registerEventListener(said, "object:property-change:accessible-name",
                                         "object:property-change:accessible-description",
                                         "object:property-change:accessible-value")
    open(log_path, "a", encoding="utf-8").close()
    atspi.Registry.start()
    return 0


# What a screen reader speaks from besides the focus: states that come or go (selected, checked, focused),
# changed names, descriptions and values, and elements shown (an alert).
HEARD_EVENTS = ("focus:", "object:state-changed:focused", "object:state-changed:selected",
                "object:state-changed:checked", "object:state-changed:showing",
                "object:property-change:accessible-name", "object:property-change:accessible-description",
                "object:property-change:accessible-value", "object:active-descendant-changed",
                "object:selection-changed")


def rule_hear(pid, log_path):
    """Writes each event of HEARD_EVENTS the program sends to log_path, with what its element says then."""
    import pyatspi as atspi

    def heard(event):
        try:
            source = event.source
            if source.get_process_id() != pid:
                return
            name = source.name or ""
            kind = event.type
            if kind.startswith("object:property-change:accessible-value"):
                try:
                    name = f"{name} = {source.queryValue().currentValue:g}"
                except Exception:
                    pass
            elif kind.startswith("object:property-change:accessible-description"):
                name = f"{name} ~ {source.description or ''}"
            with open(log_path, "a", encoding="utf-8") as log:
                log.write(f"{kind} | [{source.getRoleName()}] {name} | {event.detail1}\n")
        except Exception:
            pass

    atspi.Registry.registerEventListener(heard, *HEARD_EVENTS)
    open(log_path, "a", encoding="utf-8").close()
    atspi.Registry.start()
    return 0


def reported_focus(app):
    """(role, name, focusable) of each element of the application that reads as focused (a frame that holds
    the keyboard does not count), from one read of the tree."""
    focused = []
    for _, element, states, _ in walk(app):
        try:
            if states.contains(pyatspi.STATE_FOCUSED) and element.getRole() != pyatspi.ROLE_FRAME:
                focused.append((element.getRoleName(), element.name or "",
                                states.contains(pyatspi.STATE_FOCUSABLE)))
        except Exception:
            continue
    return focused


def rule_focus_reported(pid, wanted, role_name=None):
    """A Tab stop as a screen reader meets it: one element focused, the one named, focusable (a frame that
    holds the keyboard does not count)."""
    app = application(pid)
    if app is None:
        return 1
    focused = reported_focus(app)
    if len(focused) != 1:
        print(f"focused: {focused}")
        return 1
    role, name, focusable = focused[0]
    if name != wanted or (role_name and role != role_name) or not focusable:
        print(f"focused: [{role}] {name!r}{'' if focusable else ' (not focusable)'}")
        return 1
    return 0


def rule_focus_stop(pid):
    """The stop a key has brought the keyboard to, as rule_focus_reported checks it, named by the same read
    that checks it: a name that changes between two reads (a live price) cannot part the two. The name the
    first read gave the focused element comes too: its focus may have been spoken under that one."""
    limit = time.monotonic() + float(os.environ.get("LUMRIK_E2E_WAIT", "30"))
    first = None
    while True:
        app = application(pid)
        focused = reported_focus(app) if app is not None else None
        if first is None and focused:
            first = focused[0][1]
        if focused is not None and len(focused) == 1 and focused[0][2]:
            print(focused[0][0])
            print(focused[0][1])
            print(first)
            return 0
        if time.monotonic() > limit:
            if focused is None:
                print(f"the program (process {pid}) is not on the accessibility bus")
            elif len(focused) != 1:
                print(f"focused: {focused}")
            else:
                print(f"focused: [{focused[0][0]}] {focused[0][1]!r} (not focusable)")
            return 1
        time.sleep(0.1)  # the moment between two reads


def rule_reads(pid, texts):
    """Every text a sighted user reads is in the tree (in an element's name or description)."""
    app = application(pid)
    if app is None:
        return 1
    heard = []
    for _, element, _, _ in walk(app):
        try:
            heard.append(element.name or "")
            heard.append(element.description or "")
        except Exception:
            continue
    def found(text):
        if text.startswith("re:"):
            return any(re.search(text[3:], said) for said in heard)
        return any(text in said for said in heard)

    missing = [text for text in texts if not found(text)]
    if missing:
        print("not read: " + "; ".join(repr(text) for text in missing))
        return 1
    return 0


def rule_press(pid, wanted, action_name, role_name=None):
    """A control pressed through AT-SPI's Action interface, as a screen reader does it."""
    element = find(pid, wanted, role_name)
    if element is None:
        print(f"no element {wanted!r}")
        return 1
    try:
        action = element.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if action_name not in names:
            print(f"{wanted!r} offers {names}, not {action_name}")
            return 1
        action.doAction(names.index(action_name))
    except Exception as error:
        print(f"{wanted!r}: {error}")
        return 1
    return 0


def rule_state(pid, wanted, state_name, role_name=None):
    element = find(pid, wanted, role_name)
    if element is None:
        return 1
    try:
        state = getattr(pyatspi, "STATE_" + state_name.upper())
        return 0 if element.getState().contains(state) else 1
    except Exception:
        return 1


# --- Roles and states as Qt's own widgets give them (the roles, window and element commands) ---
#
# A top-level window is a frame (or a dialog), never a filler or a bare list. A control that is on or off
# says so in its checked state: a push button is never "selected" (a check box or a radio button is
# checked), a check box, radio button or toggle keeps "on", "off" and "selected" out of its name and
# description, and a list item or page tab keeps "selected" out of its description. Of radio buttons side by
# side at most one is checked.
# A combo box is named by its label, never by one of its options, and reads its choice as its text. At most
# one element has the keyboard (frames aside), and that one has a name.
STATE_WORDS = ("On", "Off", "Selected", "followed", "not followed")
CHECKED_ROLES = {pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}
SELECTED_ROLES = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PAGE_TAB}
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}


def state_words(path):
    """The words that tell a state, in English and as the catalogue at path translates them."""
    words = set(STATE_WORDS)
    if path:
        for message in tree.parse(path).iter("message"):
            if (message.findtext("source") or "") in STATE_WORDS:
                words.add((message.findtext("translation") or "").strip())
    words.discard("")
    return words


def tells_state(text, words):
    """Whether a text is a state word, or ends with one as the program writes it after a space or a comma
    ("Shuffle On"; "Keep the display on" tells none)."""
    text = text.strip()
    return any(text.lower() == word.lower() or text.endswith(" " + word) or text.endswith("," + word)
               for word in words)


def top_windows(app, title=None):
    for index in range(app.childCount):
        try:
            window = app.getChildAtIndex(index)
            if window is None or not window.getState().contains(pyatspi.STATE_VISIBLE):
                continue
            if title is None or window.name == title:
                yield window
        except Exception:
            continue


def option_names(combo):
    """The names of a combo box's options, shown or not (its list is hidden until opened)."""
    names = set()
    stack = [(combo, 0)]
    while stack:
        element, depth = stack.pop()
        try:
            for index in range(element.childCount):
                child = element.getChildAtIndex(index)
                if child is None:
                    continue
                if child.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM) and child.name:
                    names.add(child.name)
                if depth < 3:
                    stack.append((child, depth + 1))
        except Exception:
            continue
    return names


def combo_value(combo):
    """The choice a combo box shows, as its text."""
    try:
        text = combo.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return ""


def roles(pid, label, title=None, distinct=False):
    app = application(pid)
    if app is None:
        print(f"{label}: the program (process {pid}) is not on the accessibility bus")
        return 1
    words = state_words(os.environ.get("LUMRIK_A11Y_CATALOGUE"))
    faults = []
    focused = []
    windows = list(top_windows(app, title))
    if title is not None and not windows:
        print(f"{label}: no window titled {title!r}")
        return 1
    for window in windows:
        if window.getRole() not in WINDOW_ROLES:
            faults.append(f"  window {window.name!r} has role {window.getRoleName()}")
        buttons = {}
        radios = {}
        for _, element, states, _ in walk(window):
            try:
                role = element.getRole()
                role_name = element.getRoleName()
                name = element.name or ""
                description = element.description or ""
            except Exception:
                continue
            where = f"[{role_name}] {name!r} in {path_of(element)}"
            if states.contains(pyatspi.STATE_FOCUSED) and role not in WINDOW_ROLES:
                focused.append(where)
                if not name.strip() and not labelled(element):
                    faults.append(f"  {where}: has the keyboard without a name")
            if role == pyatspi.ROLE_PUSH_BUTTON and states.contains(pyatspi.STATE_SELECTED):
                faults.append(f"  {where}: a button marked selected (a check box or radio button is checked)")
            if role in CHECKED_ROLES:
                told = [text for text in (name, description) if text and tells_state(text, words)]
                if told:
                    faults.append(f"  {where}: tells its state in {told[0]!r} (the checked state tells it)")
            if role in SELECTED_ROLES and description and tells_state(description, words):
                faults.append(f"  {where}: tells its state in its description {description!r}")
            if role == pyatspi.ROLE_RADIO_BUTTON and states.contains(pyatspi.STATE_CHECKED):
                # Side by side: under the same parent, which has the same path.
                radios.setdefault(path_of(element), []).append(where)
            if role == pyatspi.ROLE_COMBO_BOX and name and name in option_names(element):
                faults.append(f"  {where}: named by one of its options, not by its label")
            if role == pyatspi.ROLE_COMBO_BOX and not combo_value(element):
                faults.append(f"  {where}: its choice is not read (no text)")
            if distinct and role == pyatspi.ROLE_PUSH_BUTTON and name:
                buttons.setdefault(name, []).append(where)
        for checked in radios.values():
            if len(checked) > 1:
                faults.append(f"  {len(checked)} radio buttons checked side by side: {checked[0]}, {checked[1]}")
        for name, found in buttons.items():
            if len(found) > 1:
                faults.append(f"  {len(found)} buttons share the name {name!r}")
    if len(focused) > 1:
        faults.append(f"  {len(focused)} elements have the keyboard at once: {'; '.join(focused)}")
    if faults:
        print(f"{label}: {len(faults)} role or state fault(s):")
        print("\n".join(faults))
        return 1
    print(f"{label}: roles and states as a screen reader expects")
    return 0


def window_state(pid, title):
    app = application(pid)
    if app is None:
        return 1
    for window in top_windows(app, title):
        active = window.getState().contains(pyatspi.STATE_ACTIVE)
        print(window.getRoleName(), "active" if active else "inactive")
        return 0
    return 1


def element_state(pid, wanted, role=None):
    app = application(pid)
    if app is None:
        return 1
    for _, element, states, _ in walk(app):
        try:
            name = element.name or ""
            matches = name.startswith(wanted[:-1]) if wanted.endswith("*") else name == wanted
            if not matches or (role is not None and element.getRoleName() != role):
                continue
            flags = [pyatspi.stateToString(state) for state in states.getStates()]
            print(element.getRoleName(), " ".join(sorted(flags)), "|", name)
            return 0
        except Exception:
            continue
    return 1


def element_value(pid, wanted, role=None):
    """What a screen reader reads of a control's value: "lowest highest step current | description"."""
    element = find(pid, wanted, role)
    if element is None:
        return 1
    try:
        value = element.queryValue()
        print(f"{value.minimumValue:g} {value.maximumValue:g} {value.minimumIncrement:g} "
              f"{value.currentValue:g} | {element.description or ''}")
        return 0
    except Exception as error:
        print(f"{wanted!r} has no value: {error}")
        return 1


def element_place(pid, wanted, role=None):
    """Where on the screen the element named wanted is: "x y width height"."""
    element = find(pid, wanted, role)
    box = extents(element) if element is not None else None
    if box is None:
        return 1
    print(*box)
    return 0


def print_children(parent, role=None, enabled=False):
    """Prints the names of an element's children (of that role; only the enabled ones), one a line."""
    try:
        for index in range(parent.childCount):
            child = parent.getChildAtIndex(index)
            if child is None or (role and child.getRoleName() != role):
                continue
            if not enabled or child.getState().contains(pyatspi.STATE_ENABLED):
                print(child.name or "")
    except Exception:
        return 1
    return 0


def children(pid, wanted, role=None):
    element = find(pid, wanted, role)
    return 1 if element is None else print_children(element)


def siblings(pid, wanted, role=None):
    element = find(pid, wanted, role)
    try:
        parent = element.parent if element is not None else None
        return 1 if parent is None else print_children(parent, element.getRoleName(), enabled=True)
    except Exception:
        return 1


def in_view(pid, wanted, role=None):
    element = find(pid, wanted, role)
    box = extents(element) if element is not None else None
    if box is None:
        return 1
    x, y, w, h = box
    try:
        around = element.parent
        while around is not None and around.getRole() != pyatspi.ROLE_APPLICATION:
            outer = extents(around)
            if outer and outer[2] > 0 and outer[3] > 0:
                ox, oy, ow, oh = outer
                if x < ox or y < oy or x + w > ox + ow or y + h > oy + oh:
                    print(f"{wanted!r} at {box} is cut off by [{around.getRoleName()}] {around.name!r} at {outer}")
                    return 1
            around = around.parent
    except Exception:
        return 1
    return 0


# --- Tab stops as a keyboard user meets them (the tab-walk command) ---


def focused_elements(top):
    """The elements under top that read as focused (frames that hold the keyboard aside)."""
    found = []
    for _, element, states, _ in walk(top):
        try:
            if states.contains(pyatspi.STATE_FOCUSED) and element.getRole() not in WINDOW_ROLES:
                found.append((element, states))
        except Exception:
            continue
    return found


def extents(element):
    try:
        box = element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)
    except Exception:
        return None


def screen_area(box, margin=4):
    """The pixels of a rectangle of the screen grown by margin, as raw RGB bytes."""
    import subprocess
    x, y, w, h = box
    x, y = max(0, x - margin), max(0, y - margin)
    crop = f"{w + 2 * margin}x{h + 2 * margin}+{x}+{y}"
    try:
        return subprocess.run(["import", "-window", "root", "-crop", crop, "rgb:-"], capture_output=True,
                              timeout=30, check=True).stdout
    except Exception:
        return None


def settled_area(box):
    """The pixels of an area once two reads in a row find the same (at the journeys' wait limit otherwise)."""
    limit = time.monotonic() + float(os.environ.get("LUMRIK_E2E_WAIT", "30"))
    last = screen_area(box)
    while time.monotonic() < limit:
        time.sleep(0.15)  # the moment between two reads
        now = screen_area(box)
        if now == last:
            return now
        last = now
    return last


def tab_walk(pid, title, until, back=False, most=60):
    import subprocess
    app = application(pid)
    if app is None:
        print(f"the program (process {pid}) is not on the accessibility bus")
        return 1
    windows = list(top_windows(app, title))
    if not windows:
        print(f"no window titled {title!r}")
        return 1
    window = windows[0]
    wait = float(os.environ.get("LUMRIK_E2E_WAIT", "30"))
    faults = []
    previous = None  # (element, box, pixels, name)
    key = "shift+Tab" if back else "Tab"
    for stop in range(most):
        # The keyboard has come to a new element (the first stop takes the one it is on).
        limit = time.monotonic() + wait
        # Cheaply first: the element left reads unfocused (then the window is read once).
        if previous is not None:
            wait_left(previous[0], limit)
        while True:
            focused = focused_elements(window)
            if len(focused) == 1 and (previous is None or focused[0][0] != previous[0]):
                break
            if time.monotonic() > limit:
                break
            time.sleep(0.1)  # the moment between two reads
        if len(focused) != 1:
            names = [f"[{e.getRoleName()}] {e.name!r}" for e, _ in focused]
            faults.append(f"  stop {stop}: {len(focused)} elements read as focused {names}")
            print(f"? | {names} | -")
            break
        element, states = focused[0]
        role, name = element.getRoleName(), element.name or ""
        if previous is not None and element == previous[0]:
            faults.append(f"  stop {stop}: {key} left the keyboard on [{role}] {name!r}")
            break
        if not name.strip() and not labelled(element):
            faults.append(f"  stop {stop}: [{role}] without a name in {path_of(element)}")
        if not states.contains(pyatspi.STATE_FOCUSABLE):
            faults.append(f"  stop {stop}: [{role}] {name!r} reads focused but not focusable")
        box = extents(element)
        pixels = settled_area(box) if box and box[2] > 0 and box[3] > 0 else None
        # The ring of the stop before: its place as it is now the keyboard has left.
        if previous is not None:
            ring = ring_shown(previous)
            print(f"{previous[3][0]} | {previous[3][1]} | {'ring' if ring else 'NO RING'}")
            if not ring:
                faults.append(f"  [{previous[3][0]}] {previous[3][1]!r}: no ring shows while it has the keyboard")
        previous = (element, box, pixels, (role, name))
        if stop > 0 and name in until:
            print(f"{role} | {name} | (end)")
            break
        subprocess.run(["xdotool", "key", key], check=False, timeout=30)
    else:
        faults.append(f"  {most} Tab stops without reaching {sorted(until)}")
    if faults:
        print(f"{len(faults)} keyboard fault(s) in {title!r}:")
        print("\n".join(faults))
        return 1
    return 0


# A ring is seen: this many pixels of the element's place change by more than this in a colour channel as the
# keyboard leaves (a faint tint or a backdrop's slow drift is not).
RING_PIXELS = 12
RING_CONTRAST = 48


def ring_shown(previous):
    """Whether an element looked plainly otherwise while it had the keyboard than once it has left it."""
    element, box, pixels, _ = previous
    if pixels is None:
        return False
    now_box = extents(element) or box
    if now_box[2:] != box[2:]:
        return True  # it changed its size as the keyboard left: seen
    now = settled_area(now_box)
    if now is None or len(now) != len(pixels):
        return False
    changed = 0
    for offset in range(0, len(pixels) - 2, 3):
        if max(abs(pixels[offset + c] - now[offset + c]) for c in range(3)) > RING_CONTRAST:
            changed += 1
            if changed >= RING_PIXELS:
                return True
    return False


def wait_left(element, limit):
    """Waits until an element no longer reads as focused (or is gone), at most until limit."""
    while time.monotonic() < limit:
        try:
            if not element.getState().contains(pyatspi.STATE_FOCUSED):
                return
        except Exception:
            return
        time.sleep(0.05)  # the moment between two reads


def tab_to(pid, title, wanted, role_name=None, most=80):
    import subprocess
    app = application(pid)
    windows = list(top_windows(app, title)) if app is not None else []
    if not windows:
        print(f"no window titled {title!r}")
        return 1
    wait = float(os.environ.get("LUMRIK_E2E_WAIT", "30"))
    last = None
    for _ in range(most + 1):
        limit = time.monotonic() + (wait if last is not None else 2)
        while True:
            focused = focused_elements(windows[0])
            if len(focused) == 1 and (last is None or focused[0][0] != last):
                break
            if time.monotonic() > limit:
                break
            time.sleep(0.1)  # the moment between two reads
        if not focused and last is None:
            # Nothing has the keyboard yet (a window that waits for the first Tab): Tab gives it.
            subprocess.run(["xdotool", "key", "Tab"], check=False, timeout=30)
            continue
        if len(focused) != 1:
            print(f"{len(focused)} elements read as focused")
            return 1
        element = focused[0][0]
        if element.name == wanted and (role_name is None or element.getRoleName() == role_name):
            return 0
        last = element
        subprocess.run(["xdotool", "key", "Tab"], check=False, timeout=30)
        wait_left(element, time.monotonic() + wait)
    print(f"the keyboard never came to {wanted!r} (last on [{last.getRoleName()}] {last.name!r})")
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
    if len(argv) == 4 and argv[1] == "listen":
        return rule_listen(int(argv[2]), argv[3])
    if len(argv) == 4 and argv[1] == "hear":
        return rule_hear(int(argv[2]), argv[3])
    if len(argv) in (4, 5) and argv[1] == "focus-reported":
        return rule_focus_reported(int(argv[2]), argv[3], argv[4] if len(argv) == 5 else None)
    if len(argv) == 3 and argv[1] == "focus-stop":
        return rule_focus_stop(int(argv[2]))
    if len(argv) >= 4 and argv[1] == "reads":
        return rule_reads(int(argv[2]), argv[3:])
    if len(argv) in (5, 6) and argv[1] == "press":
        return rule_press(int(argv[2]), argv[3], argv[4], argv[5] if len(argv) == 6 else None)
    if len(argv) in (5, 6) and argv[1] == "state":
        return rule_state(int(argv[2]), argv[3], argv[4], argv[5] if len(argv) == 6 else None)
    if len(argv) in (4, 5, 6) and argv[1] == "roles":
        return roles(int(argv[2]), argv[3], argv[4] if len(argv) >= 5 else None, "--distinct" in argv[5:])
    if len(argv) == 4 and argv[1] == "window":
        return window_state(int(argv[2]), argv[3])
    if len(argv) in (4, 5) and argv[1] == "element":
        return element_state(int(argv[2]), argv[3], argv[4] if len(argv) == 5 else None)
    if len(argv) in (4, 5) and argv[1] == "place":
        return element_place(int(argv[2]), argv[3], argv[4] if len(argv) == 5 else None)
    if len(argv) in (4, 5) and argv[1] == "value":
        return element_value(int(argv[2]), argv[3], argv[4] if len(argv) == 5 else None)
    if len(argv) in (4, 5) and argv[1] == "children":
        return children(int(argv[2]), argv[3], argv[4] if len(argv) == 5 else None)
    if len(argv) in (4, 5) and argv[1] == "siblings":
        return siblings(int(argv[2]), argv[3], argv[4] if len(argv) == 5 else None)
    if len(argv) in (4, 5) and argv[1] == "in-view":
        return in_view(int(argv[2]), argv[3], argv[4] if len(argv) == 5 else None)
    if len(argv) >= 5 and argv[1] == "tab-to":
        most = int(argv[argv.index("--max") + 1]) if "--max" in argv else 80
        rest = [a for a in argv[5:] if a != "--max" and a != str(most)]
        return tab_to(int(argv[2]), argv[3], argv[4], rest[0] if rest else None, most)
    if len(argv) >= 5 and argv[1] == "tab-walk":
        most = int(argv[argv.index("--max") + 1]) if "--max" in argv else 60
        return tab_walk(int(argv[2]), argv[3], set(argv[4].split("|")), "--back" in argv, most)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
