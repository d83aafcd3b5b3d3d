#!/usr/bin/env python3
"""Checks a built site against its source tree, independently of the program.

Usage: 站点核对.py SOURCE_ROOT OUTPUT_FOLDER

Every article of index.html names a source file by its breadcrumb. For each one:
- its tag file parses as JSON, has exactly the keys 版本, 源文件, 标记 (and seven keys per tag,
  in order), names the file, and its tags lie in order inside the source, with start and end
  lines and columns that count the source's characters;
- the article's code, spans taken out and unescaped, is the source byte for byte; there is one
  span per tag, of the tag kind's class, holding exactly the tag's characters;
- the meta line gives the file's line count and byte count.
Characters are cut as the program cuts them: a byte outside 0x80..0xBF starts one, the
continuation bytes after it belong to it.
"""
import json
import pathlib
import re
import sys

CLASSES = {
    "结构操作符": "tok-structure", "类型操作符": "tok-type", "控制操作符": "tok-control",
    "普通操作符": "tok-operator", "内建类型": "tok-builtin-type", "内建函数": "tok-builtin-function",
    "内建常量": "tok-builtin-constant", "绑定标识符": "tok-binder", "引用标识符": "tok-identifier",
    "数值": "tok-number", "字符串": "tok-string", "注释": "tok-comment",
    "结构终止符": "tok-structure-terminator",
}
TAG_KEYS = ["种类", "开始", "结束", "开始行", "开始列", "结束行", "结束列"]

ARTICLE = re.compile(
    rb'<article id="(?P<id>[^"]*)" class="source-document(?: is-default)?"><header class="reader-head">'
    rb'<div class="path-block"><div class="breadcrumb">(?P<path>[^<]*)</div><div class="file-meta">'
    rb'tangfu \xc2\xb7 (?P<lines>\d+) \xe8\xa1\x8c \xc2\xb7 (?P<bytes>\d+) \xe5\xad\x97\xe8\x8a\x82 \xc2\xb7 UTF-8'
    rb'</div></div><a class="source-link" href="#(?P=id)"[^>]*>\xc2\xa7</a></header>'
    rb'<div class="code-viewport"><div class="code-layout"><pre class="line-numbers" aria-hidden="true">'
    rb'(?P<numbers>[^<]*)</pre><pre class="source-code"><code data-language="tangfu">(?P<code>.*?)'
    rb'</code></pre></div></div></article>', re.S)
SPAN = re.compile(rb'<span class="([^"]+)">([^<]*)</span>')


def unescape(b):
    return b.replace(b"&lt;", b"<").replace(b"&gt;", b">").replace(b"&quot;", b'"').replace(b"&amp;", b"&")


def characters(b):
    out, i = [], 0
    while i < len(b):
        j = i + 1
        while j < len(b) and b[j] & 0xC0 == 0x80:
            j += 1
        out.append(b[i:j])
        i = j
    return out


class Positions:
    """Line and column of character offsets asked for in rising order, in one pass."""

    def __init__(self, chars):
        self.chars, self.at, self.line, self.line_start = chars, 0, 0, 0

    def __call__(self, k):
        for i in range(self.at, k):
            if self.chars[i] == b"\n":
                self.line, self.line_start = self.line + 1, i + 1
        self.at = max(self.at, k)
        return self.line, k - self.line_start


def check_file(src, out, rel, m, fail):
    source = (src / rel).read_bytes()
    chars = characters(source)
    tag_file = out / "语义标记" / (rel + ".json")
    data = json.loads(tag_file.read_bytes().decode("utf-8"))
    if list(data) != ["版本", "源文件", "标记"] or data["版本"] != 1 or data["源文件"] != rel:
        fail(f"{rel}: tag file head {list(data)} {data.get('版本')} {data.get('源文件')!r}")
        return
    tags, end, position = data["标记"], 0, Positions(chars)
    for t in tags:
        if list(t) != TAG_KEYS or t["种类"] not in CLASSES:
            fail(f"{rel}: tag shape {t}")
            return
        if not end <= t["开始"] <= t["结束"] <= len(chars):
            fail(f"{rel}: tag range {t} after {end} in {len(chars)} characters")
            return
        end = t["结束"]
        at_start, at_end = position(t["开始"]), position(t["结束"])
        if at_start != (t["开始行"], t["开始列"]) or at_end != (t["结束行"], t["结束列"]):
            fail(f"{rel}: tag lines and columns {t}, source says {at_start} {at_end}")
    code, shown, spans, at = m.group("code"), [], [], 0
    for s in SPAN.finditer(code):
        shown += [unescape(code[at:s.start()]), unescape(s.group(2))]
        spans.append((s.group(1).decode(), unescape(s.group(2))))
        at = s.end()
    shown.append(unescape(code[at:]))
    if b"<" in code[at:] or b"".join(shown) != source:
        fail(f"{rel}: the article does not show the source")
    expected = [(CLASSES[t["种类"]], b"".join(chars[t["开始"]:t["结束"]])) for t in tags]
    if spans != expected:
        fail(f"{rel}: spans {spans[:5]}… differ from tags {expected[:5]}…")
    lines = 1 if not source else source.count(b"\n") + (0 if source.endswith(b"\n") else 1)
    if int(m.group("lines")) != lines or int(m.group("bytes")) != len(source):
        fail(f"{rel}: meta line {m.group('lines')} {m.group('bytes')}")
    if m.group("numbers") != b"".join(b"%d\n" % i for i in range(1, lines + 1)):
        fail(f"{rel}: line numbers")


def main():
    src, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    page = (out / "index.html").read_bytes()
    failures = []
    articles = list(ARTICLE.finditer(page))
    for m in articles:
        check_file(src, out, unescape(m.group("path")).decode("utf-8"), m, failures.append)
    if len(articles) != page.count(b"<article "):
        failures.append(f"{page.count(b'<article ')} articles, {len(articles)} of the expected form")
    for f in failures:
        print(f, file=sys.stderr)
    print(f"{len(articles)} files checked, {len(failures)} failures")
    return 1 if failures or not articles else 0


if __name__ == "__main__":
    sys.exit(main())
