#!/usr/bin/env python3
"""Checks printed 庚纹 texts against Python's json module.

Each line of the input file is: the hex of a text's bytes, a tab, our printed form of that
text as a JSON string (a line with an empty hex field holds a whole printed value instead).
Bytes that are not UTF-8 travel as lone surrogates (surrogateescape), so every byte string
has one JSON form: the one Python writes with ensure_ascii off.
"""
import json
import sys


def 解(b):
    return b.decode("utf-8", "surrogateescape")


def 印(v):
    return json.dumps(v, ensure_ascii=False, separators=(",", ":")).encode("utf-8", "surrogateescape")


def main(path):
    bad = 0
    with open(path, "rb") as f:
        for n, line in enumerate(f.read().split(b"\n")[:-1], 1):
            hexed, printed = line.split(b"\t", 1)
            if hexed:
                text = 解(bytes.fromhex(hexed.decode()))
                expected = 印(text)
                ok = printed == expected and json.loads(解(printed)) == text
            else:
                value = json.loads(解(printed))
                expected = 印(value)
                ok = printed == expected
            if not ok:
                bad += 1
                print(f"line {n}: printed {printed!r}, json gives {expected!r}")
    sys.exit(1 if bad else 0)


main(sys.argv[1])
