#!/usr/bin/env python3
"""Merges two culture tables (native, Wine) into one Markdown table.

Each input line is "<culture>\t<field>\t<value>". A cell shows the value when both
agree and "native / wine" when they differ; the last lines count the differences per
field.
"""
import sys
from collections import OrderedDict


def read(path):
    table = OrderedDict()
    with open(path, encoding="utf-8") as f:
        for line in f:
            culture, field, value = line.rstrip("\n").split("\t", 2)
            table.setdefault(culture, OrderedDict())[field] = value
    return table


def cell(value):
    """Markdown text of a value: invisible characters (and a lone space) as U+XXXX."""
    if value == "":
        return "''"
    out = []
    for c in value:
        if c == "|":
            out.append("\\|")
        elif (c.isspace() and (c != " " or not value.strip())) or not c.isprintable() or c in "\u200e\u200f":
            out.append("U+%04X" % ord(c))
        else:
            out.append(c)
    return "".join(out)


def main():
    native, wine = read(sys.argv[1]), read(sys.argv[2])
    fields = []
    for row in native.values():
        for field in row:
            if field not in fields:
                fields.append(field)
    differences = OrderedDict((field, 0) for field in fields)
    print("| culture | " + " | ".join(fields) + " |")
    print("|---" * (len(fields) + 1) + "|")
    for culture, row in native.items():
        other = wine.get(culture, {})
        cells = []
        for field in fields:
            a, b = row.get(field, "?"), other.get(field, "?")
            if a == b:
                cells.append(cell(a))
            else:
                differences[field] += 1
                cells.append("**" + cell(a) + " / " + cell(b) + "**")
        print("| " + culture + " | " + " | ".join(cells) + " |")
    print()
    total = len(native)
    for field, count in differences.items():
        print(f"{field}: {total - count}/{total} identical")


if __name__ == "__main__":
    main()
