#!/usr/bin/env python3
"""Writes the table of trusted public keys of the signed remote documents as C++ initialiser rows.

Usage: remote_key_table.py OUTPUT "kid=base64url;kid=base64url"

Each key (32 raw Ed25519 bytes, base64url without padding) is split into two random masks whose byte-wise
exclusive-or is the key, so the key is never held whole in the program. An empty list writes an empty table.
The file is rewritten only when the list changed, so a new configure run rebuilds nothing.
"""
import base64
import os
import re
import sys


def main():
    output, listing = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else ""
    stamp = "// keys: " + listing.replace("\n", " ") + "\n"
    if os.path.exists(output):
        with open(output, encoding="utf-8") as existing:
            if existing.readline() == stamp:
                return 0
    rows = []
    for entry in filter(None, (item.strip() for item in listing.split(";"))):
        kid, sep, text = entry.partition("=")
        if not sep or not re.fullmatch(r"[0-9]{4}-[0-9]{2}", kid) or not re.fullmatch(r"[A-Za-z0-9_-]+", text):
            sys.exit(f"remote key entry '{entry}' is not kid=base64url")
        raw = base64.urlsafe_b64decode(text + "=" * (-len(text) % 4))
        if len(raw) != 32:
            sys.exit(f"remote key '{kid}' is not 32 bytes")
        first = os.urandom(32)
        second = bytes(a ^ b for a, b in zip(raw, first))
        rows.append('{QStringLiteral("%s"), QByteArray::fromHex("%s"), QByteArray::fromHex("%s")},'
                    % (kid, first.hex(), second.hex()))
    with open(output + ".tmp", "w", encoding="utf-8") as out:
        out.write(stamp)
        for row in rows:
            out.write(row + "\n")
    os.replace(output + ".tmp", output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
