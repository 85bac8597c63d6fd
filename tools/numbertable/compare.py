#!/usr/bin/env python3
"""Shows two number tables side by side: every culture whose texts differ between
the native run (ICU's data) and the run under Wine (Wine's locale data).

    tools/numbertable/compare.py linux.tsv wine.tsv
"""
import sys

FORMATS = ["N2", "C", "P1", "E3", "G", "#,##0.00;(#,##0.00)"]


def read(path):
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\r\n").split("\t")
            rows[parts[0]] = parts[1:]
    return rows


def show(text):
    # Invisible separators are named, so that the table shows them.
    return (text.replace("\u00a0", "<NBSP>").replace("\u202f", "<NNBSP>")
                .replace("\u200f", "<RLM>").replace("\u200e", "<LRM>").replace("\u061c", "<ALM>"))


def main():
    linux, wine = read(sys.argv[1]), read(sys.argv[2])
    same = 0
    for culture, texts in linux.items():
        other = wine.get(culture, [])
        if texts == other:
            same += 1
            continue
        print(culture)
        for name, a, b in zip(FORMATS, texts, other):
            mark = "  " if a == b else "!="
            print(f"  {mark} {name:22} {show(a):32} {show(b)}")
    print(f"{same} of {len(linux)} cultures give the same six texts")


if __name__ == "__main__":
    main()
