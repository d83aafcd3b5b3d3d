#!/usr/bin/env python3
"""Checks printed syntax-tree forms against Python's json module.

Each line of the input file is: the printed JSON text, a tab, the structure it must read as,
a Python literal in which a text is ("s", hex of its UTF-8 bytes), an object is
("o", [(key, value), ...]) keeping member order and repeated keys, and an array is a list.
"""
import ast
import json
import sys


def 期望(v):
    if isinstance(v, tuple) and v[0] == "s":
        return bytes.fromhex(v[1]).decode("utf-8")
    if isinstance(v, tuple) and v[0] == "o":
        return ("o", [(期望(k), 期望(x)) for k, x in v[1]])
    if isinstance(v, list):
        return [期望(x) for x in v]
    return v


def 读(文):
    return json.loads(文, object_pairs_hook=lambda 对: ("o", [tuple(p) for p in 对]))


def main(path):
    bad = 0
    with open(path, "rb") as f:
        for n, line in enumerate(f.read().decode("utf-8").split("\n")[:-1], 1):
            printed, expected = line.split("\t", 1)
            got, want = 读(printed), 期望(ast.literal_eval(expected))
            if got != want:
                bad += 1
                print(f"line {n}: {printed!r} reads as {got!r}, expected {want!r}")
    sys.exit(1 if bad else 0)


main(sys.argv[1])
