#!/usr/bin/env python3
"""Checks the shipped translation catalogues (resources/translations/lumrik_<code>.ts) against the texts of
the program: lupdate collects every tr()/translate text from src/ afresh, and each catalogue must hold each
of them, translated (every plural form filled), with the same placeholders (%1 ... %9, %n) as the English,
and nothing the program no longer has. lumrik_en.ts holds only the English plural forms.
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
    print(f"{len(collected)} texts in the program")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
