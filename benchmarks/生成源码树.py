#!/usr/bin/env python3
"""Writes a source tree for the site benchmark: files of statements that the front end parses,
with a fixed seed, spread over a few nested folders.

Usage: 生成源码树.py FOLDER MEGABYTES [FILES]

Every file holds whole statements only; the same seed gives the same tree, and a smaller
size gives a prefix of the same file list (the files are made in order until the size is
reached), so two sizes differ only in how many files they hold.
"""
import pathlib
import random
import sys

# Statement templates: declarations whose bodies call, pair, branch, bind and join strings,
# with comments (nested ones too) between them.
STATEMENTS = [
    "「{a}」者「{b}」于「{c}」也。",
    "「{a}」者「{b}」与『{s}』也。",
    "「{a}」者会「{b}」而「{b}」附『{s}』也。",
    "「{a}」者若「{b}」则「{c}」否则「{d}」也。",
    "「：{s}「：{t}：」：」\n「{a}」者「{b}」之「{c}」也。",
    "「{a}」即（「{b}」于「{c}」）于「{d}」也。",
]
NAMES = "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥天地玄黄宇宙洪荒"
WORDS = ["源码", "文件", "标记", "语义", "树", "页", "行", "字", "读", "写", "和", "解析"]


def name(r):
    return "".join(r.choice(NAMES) for _ in range(r.randint(1, 3)))


def text(r):
    return "".join(r.choice(WORDS) for _ in range(r.randint(1, 6)))


def statement(r):
    t = r.choice(STATEMENTS)
    return t.format(a=name(r), b=name(r), c=name(r), d=name(r), s=text(r), t=text(r))


def main():
    folder, megabytes = pathlib.Path(sys.argv[1]), float(sys.argv[2])
    per_file = int(sys.argv[3]) if len(sys.argv) > 3 else 50_000
    r = random.Random(20240517)
    total, target, n = 0, int(megabytes * 1024 * 1024), 0
    while total < target:
        path = folder / f"库{n % 7}" / f"层{n % 3}" / f"文件{n:04d}。棠"
        lines, size = [], 0
        while size < per_file:
            line = statement(r) + "\n"
            lines.append(line)
            size += len(line.encode())
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("".join(lines), encoding="utf-8")
        total += size
        n += 1
    print(f"{n} files, {total} bytes")


if __name__ == "__main__":
    main()
