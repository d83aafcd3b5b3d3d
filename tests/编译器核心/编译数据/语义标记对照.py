#!/usr/bin/env python3
"""Reads tag files with Python's json module and prints what each holds.

Arguments: tag files. For each, one line: the hex of the source path's UTF-8 bytes, a tab,
then the tags as kind,start,end,start line,start column,end line,end column joined by ";".
A file whose members are not exactly the tag file's, in order and of their types, prints a
line starting with "bad" instead.
"""
import json
import sys

文件键 = ["版本", "源文件", "标记"]
标记键 = ["种类", "开始", "结束", "开始行", "开始列", "结束行", "结束列"]


def 是整数(v):
    return isinstance(v, int) and not isinstance(v, bool)


def 读(path):
    with open(path, "rb") as f:
        成员 = json.loads(f.read().decode("utf-8"), object_pairs_hook=lambda 对: 对)
    if [k for k, _ in 成员] != 文件键:
        return "bad keys"
    版本, 源文件, 标记 = (v for _, v in 成员)
    if not 是整数(版本) or 版本 != 1 or not isinstance(源文件, str) or not isinstance(标记, list):
        return "bad members"
    各标记 = []
    for t in 标记:
        if [k for k, _ in t] != 标记键:
            return "bad tag keys"
        值 = [v for _, v in t]
        if not isinstance(值[0], str) or not all(是整数(v) for v in 值[1:]):
            return "bad tag members"
        各标记.append(",".join([值[0]] + [str(v) for v in 值[1:]]))
    return 源文件.encode("utf-8").hex() + "\t" + ";".join(各标记)


for p in sys.argv[1:]:
    print(读(p))
