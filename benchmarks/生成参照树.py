#!/usr/bin/env python3
"""Writes the reference tree of the site benchmark: FILES files of STATEMENTS statements each,
drawn from a seeded generator, in folders nested three levels deep.

Usage: 生成参照树.py FOLDER FILES STATEMENTS [SEED]

The statements take the common shapes (definitions, lambdas, calls, lists, matches, strings,
comments). The same arguments give the same tree byte for byte: every draw below happens in
a fixed order, so a change to any of them is a change to the reference tree and to every
figure measured on it. The benchmark builds it with 400 files of 400 statements (18 MB).
"""
import os
import random
import sys

NAMES = ["甲", "乙", "丙", "丁", "表", "名", "值", "和", "积", "头", "尾", "键", "文", "数", "序"]
DIGITS = "一二三四五六七八九零"


def name(r):
    return "「" + r.choice(NAMES) + str(r.randrange(100)) + "」"


def numeral(r):
    return "「" + "".join(r.choice(DIGITS) for _ in range(r.randrange(1, 4))) + "」"


# Below depth 3 only names and numerals, so that an expression stays small.
def expression(r, depth=0):
    k = r.randrange(6 if depth < 3 else 2)
    if k == 0:
        return name(r)
    if k == 1:
        return numeral(r)
    if k == 2:
        return name(r) + "于" + expression(r, depth + 1) + "于" + expression(r, depth + 1)
    if k == 3:
        return "会" + name(r) + "而" + expression(r, depth + 1)
    if k == 4:
        return "若" + name(r) + "于" + name(r) + "则" + expression(r, depth + 1) + "否则" + expression(r, depth + 1)
    return "（『文字" + str(r.randrange(1000)) + "』附" + name(r) + "）"


def typed_definition(r):
    # A type declaration must be followed by the definition of the same name. The second
    # name is drawn and not used: the draw keeps the reference tree what it is.
    declared, _ = name(r), name(r)
    return (declared + "乃化《《内建类型：整数》》而《《内建类型：整数》》也。\n" + declared + "即会" + name(r) + "而" +
            name(r) + "也。")


def commented_definition(r):
    comment = "「：说明" + str(r.randrange(1000)) + "「：嵌套：」：」\n"
    return comment + name(r) + "即虑" + name(r) + "者" + numeral(r) + "而" + expression(r) + "也。"


STATEMENTS = [
    lambda r: name(r) + "即" + expression(r) + "也。",
    lambda r: name(r) + "者会" + name(r) + "而" + expression(r) + "也。",
    lambda r: name(r) + "即「列」【" + "，".join(name(r) for _ in range(r.randrange(1, 6))) + "】也。",
    lambda r: name(r) + "即会" + name(r) + "而鉴" + name(r) + "而有「罄」则「阳」或有「缀」于" + name(r) + "于" + name(r) +
    "则「阴」也。",
    typed_definition,
    commented_definition,
]


def main():
    folder, files, per_file = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    r = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 7)
    for i in range(files):
        parent = os.path.join(folder, f"模块{i % 7}", f"子{i % 5}", f"层{i % 3}")
        os.makedirs(parent, exist_ok=True)
        with open(os.path.join(parent, f"文件{i}。棠"), "w", encoding="utf-8") as f:
            for _ in range(per_file):
                f.write(r.choice(STATEMENTS)(r) + "\n")
    print(f"{files} files under {folder}")


if __name__ == "__main__":
    main()
