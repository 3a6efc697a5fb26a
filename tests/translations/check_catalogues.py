#!/usr/bin/env python3
"""Checks the shipped translation catalogues (resources/translations/lumrik_<code>.ts) against the texts of
the program: lupdate collects every tr()/translate text from src/ afresh, and each catalogue must hold each
of them, translated (every plural form filled), with the same placeholders (%1 ... %9, %n) as the English,
and nothing the program no longer has. lumrik_en.ts holds only the English plural forms.
The sources are read too: a text handed to tr() or QCoreApplication::translate() as anything but a string
literal (through a wrapper taking a const char*, say) is never collected, so it stays English in every
language; such a call is refused unless its texts are marked with QT_TRANSLATE_NOOP in the same context and
file. A function of its own named tr() is refused as well: lupdate files its texts under another context than
the one it looks them up with.
Fix with scripts/update_translations.sh, then translate what it marked unfinished.
  check_catalogues.py SOURCE_DIR LUPDATE"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?([1-9n])")


def messages(path):
    """(context, source, comment) -> (numerus, translation element) of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key] = (message.get("numerus") == "yes", message.find("translation"))
    return found


def texts(translation, numerus):
    if translation is None:
        return []
    if numerus:
        return [form.text or "" for form in translation.iter("numerusform")]
    return [translation.text or ""]


def check(path, collected, plural_only):
    problems = []
    shipped = messages(path)
    wanted = {k: v for k, v in collected.items() if v[0] or not plural_only}
    for key, (numerus, _) in sorted(wanted.items()):
        context, source, _comment = key
        if key not in shipped:
            problems.append(f"missing: {context}: {source!r}")
            continue
        translation = shipped[key][1]
        kind = translation.get("type") if translation is not None else "unfinished"
        forms = texts(translation, numerus)
        if kind in ("unfinished", "vanished", "obsolete") or not forms or any(not f.strip() for f in forms):
            problems.append(f"unfinished: {context}: {source!r}")
            continue
        # %1 and %L1 stand for the same argument; a language with one plural form may leave out %n only
        # where it has several.
        expected = set(PLACEHOLDER.findall(source))
        for form in forms:
            found = set(PLACEHOLDER.findall(form))
            if found - {"n"} != expected - {"n"} or ("n" in expected and "n" not in found):
                problems.append(f"placeholders differ: {context}: {source!r} -> {form!r}")
    for key in sorted(set(shipped) - set(wanted)):
        problems.append(f"no longer in the program: {key[0]}: {key[1]!r}")
    return problems


CALL = re.compile(r"(QCoreApplication::translate|QObject::tr|(?<![\w.>:])tr)\s*\(")
LITERALS = re.compile(r'^(\s*"(?:[^"\\]|\\.)*"\s*)+$')
OWN_TR = re.compile(r"^\s*(?:static\s+|inline\s+)*QString\s+tr\s*\(", re.M)


def without_comments(text):
    """The source with its comments blanked (line numbers kept) and its string literals as they are."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
        elif text[i] in "\"'":
            j = i + 1
            while j < n and text[j] != text[i]:
                j += 2 if text[j] == "\\" else 1
            j += 1
            out.append(text[i:j])
        else:
            j = i + 1
            out.append(text[i])
        i = j
    return "".join(out)


def arguments(text, start):
    """The top-level arguments of the call whose opening parenthesis ends just before start."""
    depth, current, found, i = 0, [], [], start
    while i < len(text):
        c = text[i]
        if c == '"':
            j = i + 1
            while text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            current.append(text[i:j + 1])
            i = j + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                found.append("".join(current).strip())
                return found
            depth -= 1
        elif c == "," and depth == 0:
            found.append("".join(current).strip())
            current = []
            i += 1
            continue
        current.append(c)
        i += 1
    return found


def unseen_texts(source_dir):
    """Places that show texts lupdate cannot collect."""
    problems = []
    root = os.path.join(source_dir, "src")
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            text = without_comments(open(path, encoding="utf-8").read())
            where = os.path.relpath(path, source_dir)
            for match in OWN_TR.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                problems.append(f"{where}:{line}: a function of its own named tr(); call "
                                f"QCoreApplication::translate with the context it is looked up in")
            for match in CALL.finditer(text):
                args = arguments(text, match.end())
                translate = "translate" in match.group(1)
                index = 1 if translate else 0
                if len(args) <= index or LITERALS.match(args[index]):
                    continue
                marker = (f"QT_TRANSLATE_NOOP({args[0]}" if translate and LITERALS.match(args[0])
                          else "QT_TR_NOOP(")
                if not translate or marker not in text:
                    line = text.count("\n", 0, match.start()) + 1
                    problems.append(f"{where}:{line}: a text lupdate cannot see ({args[index]}); pass a "
                                    f"string literal, or mark the texts with QT_TRANSLATE_NOOP in this context")
    return problems


def main():
    source_dir, lupdate = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        fresh = os.path.join(work, "lumrik_xx.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", "-I", os.path.join(source_dir, "src"),
                        os.path.join(source_dir, "src"), "-ts", fresh], check=True, capture_output=True)
        collected = messages(fresh)
    folder = os.path.join(source_dir, "resources", "translations")
    failed = False
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".ts"):
            continue
        problems = check(os.path.join(folder, name), collected, name == "lumrik_en.ts")
        print(f"{name}: {len(problems)} problems")
        for problem in problems[:40]:
            print("  " + problem)
        if len(problems) > 40:
            print(f"  ... and {len(problems) - 40} more")
        failed |= bool(problems)
    unseen = unseen_texts(source_dir)
    print(f"sources: {len(unseen)} texts lupdate cannot see")
    for problem in unseen:
        print("  " + problem)
    failed |= bool(unseen)
    print(f"{len(collected)} texts in the program")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
