#!/usr/bin/python3
"""Lays out what `cmake --install` puts beside the program (the "desktop" component) into a scratch folder
and checks it as a desktop and a software centre would read it: the desktop entry and the AppStream file
pass their validators, the entry names the installed icon and program and is translated into every offered
language, every icon has its size, the PAM service includes the desktop's login checks, and the newest
release is the project's version.

usage: check_install.py SOURCE_DIR BUILD_DIR"""
import configparser
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

APP_ID = "com.quorvanta.app"
ICON_SIDES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
# The offered languages (resources/translations/lumrik_<code>.ts) as desktop entries name their locales.
LOCALE_OF = {"pt-BR": "pt_BR", "zh-Hans": "zh_CN"}

problems = []


def problem(text):
    problems.append(text)


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=120, **kwargs)


def png_size(path):
    with open(path, "rb") as file:
        head = file.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def find_one(root, pattern):
    found = sorted(root.rglob(pattern))
    if len(found) != 1:
        problem(f"{pattern}: expected one installed file, found {[str(p.relative_to(root)) for p in found]}")
        return None
    return found[0]


def check_entry(entry_path, languages, icons):
    validated = run(["desktop-file-validate", str(entry_path)])
    if validated.returncode != 0 or validated.stdout.strip():
        problem(f"desktop-file-validate: {validated.stdout.strip()} {validated.stderr.strip()}")
    parser = configparser.RawConfigParser(strict=True, interpolation=None)
    parser.optionxform = str
    parser.read(entry_path, encoding="utf-8")
    entry = parser["Desktop Entry"]
    if entry.get("Icon") != APP_ID:
        problem(f"the entry's Icon is {entry.get('Icon')!r}, not the installed {APP_ID}")
    if entry.get("Exec", "").split(" ")[0] != "lumrik":
        problem(f"the entry starts {entry.get('Exec')!r}, not the installed program")
    if entry.get("StartupNotify") != "false":
        problem("StartupNotify is not false (the program opens no window at start)")
    if "Utility" not in entry.get("Categories", "").split(";"):
        problem("the entry is not in the Utility category")
    for language in languages:
        locale = LOCALE_OF.get(language, language)
        for key in ("Name", "GenericName", "Comment"):
            value = entry.get(f"{key}[{locale}]")
            if not value:
                problem(f"{key}[{locale}] missing (the interface offers {language})")
            elif key != "Name" and value == entry.get(key):
                problem(f"{key}[{locale}] is the English text")
    for size in icons:
        if not size.exists():
            problem(f"icon {size} missing")


def check_metainfo(metainfo_path, source):
    validated = run(["appstreamcli", "validate", "--no-net", "--pedantic", str(metainfo_path)])
    if validated.returncode != 0:
        problem(f"appstreamcli validate: {validated.stdout.strip()}")
    root = ElementTree.parse(metainfo_path).getroot()
    if root.findtext("id") != APP_ID:
        problem(f"the metainfo's id is {root.findtext('id')!r}")
    if root.findtext("launchable") != APP_ID + ".desktop":
        problem("the metainfo does not launch the installed desktop entry")
    if [b.text for b in root.iter("binary")] != ["lumrik"]:
        problem("the metainfo does not provide the binary lumrik")
    if root.find("content_rating") is None:
        problem("no content rating")
    version = re.search(r"project\(Lumrik VERSION ([0-9.]+)", (source / "CMakeLists.txt").read_text()).group(1)
    releases = root.findall("releases/release")
    if not releases or releases[0].get("version") != version:
        problem(f"the newest release is not the project's version {version}")
    # Every screenshot is one the repository keeps (docs/screenshots), published under the same name.
    for image in root.iter("image"):
        name = image.text.rsplit("/", 1)[-1]
        shot = source / "docs" / "screenshots" / name
        if not shot.is_file() or png_size(shot) is None:
            problem(f"screenshot {name} is not a PNG in docs/screenshots")


def main():
    source, build = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    for tool in ("desktop-file-validate", "appstreamcli"):
        if not shutil.which(tool):
            print(f"{tool} missing: scripts/deps.sh test installs it")
            return 1
    built = run(["cmake", "--build", str(build), "--target", "lumrik_icons"])
    if built.returncode != 0:
        print(built.stdout, built.stderr)
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        root = pathlib.Path(scratch)
        installed = run(["cmake", "--install", str(build), "--component", "desktop"],
                        env={"DESTDIR": scratch, "PATH": "/usr/bin:/bin"})
        if installed.returncode != 0:
            print(installed.stdout, installed.stderr)
            return 1
        languages = sorted(p.stem.split("_", 1)[1] for p in (source / "resources/translations").glob("lumrik_*.ts"))
        languages = [code for code in languages if code != "en"]
        entry = find_one(root, f"share/applications/{APP_ID}.desktop")
        if entry:
            share = entry.parent.parent
            icons = [share / f"icons/hicolor/{side}x{side}/apps/{APP_ID}.png" for side in ICON_SIDES]
            icons += [share / f"icons/hicolor/scalable/apps/{APP_ID}.svg",
                      share / f"icons/hicolor/symbolic/apps/{APP_ID}-symbolic.svg"]
            check_entry(entry, languages, icons)
            for side, icon in zip(ICON_SIDES, icons):
                if icon.exists() and png_size(icon) != (side, side):
                    problem(f"{icon.name} at {side}x{side} is {png_size(icon)}")
            if not (share / "man/man1/lumrik.1").is_file():
                problem("no manual page share/man/man1/lumrik.1")
            for doc in ("NOTICES.md", "README.md"):
                if not (share / "doc/lumrik" / doc).is_file():
                    problem(f"share/doc/lumrik/{doc} missing")
        metainfo = find_one(root, f"share/metainfo/{APP_ID}.metainfo.xml")
        if metainfo:
            check_metainfo(metainfo, source)
        pam = find_one(root, "pam.d/lumrik")
        if pam:
            lines = [line.strip() for line in pam.read_text().splitlines()]
            for include in ("@include common-auth", "@include common-account"):
                if include not in lines:
                    problem(f"the PAM service lacks {include}")
            if pam.parent.parent.name != "etc":
                problem(f"the PAM service lands in {pam.parent}, not an etc/pam.d")
    for text in problems:
        print("FAIL:", text)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
