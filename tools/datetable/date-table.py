#!/usr/bin/env python3
"""Compares two date tables (native, Wine).

Each input line is "<culture>\t<field>\t<value>". Prints, per field, how many
cultures give the same value on both, then each difference as
"culture field: native | wine" (invisible characters as U+XXXX).
"""
import importlib.util
import os
import sys
from collections import OrderedDict

# The table reader of the culture table.
_spec = importlib.util.spec_from_file_location(
    "culture_table", os.path.join(os.path.dirname(__file__), "..", "culturetable", "culture-table.py"))
_culture_table = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_culture_table)
read = _culture_table.read


def shown(value):
    out = []
    for c in value:
        if (c.isspace() and c != " ") or not c.isprintable() or c in "\u200e\u200f\u061c":
            out.append("U+%04X" % ord(c))
        else:
            out.append(c)
    return "".join(out) if value else "''"


def main():
    native, wine = read(sys.argv[1]), read(sys.argv[2])
    fields = []
    for row in native.values():
        for field in row:
            if field not in fields:
                fields.append(field)
    same = OrderedDict((field, 0) for field in fields)
    differences = []
    for culture, row in native.items():
        other = wine.get(culture, {})
        for field in fields:
            a, b = row.get(field, "?"), other.get(field, "?")
            if a == b:
                same[field] += 1
            else:
                differences.append((culture, field, a, b))
    total = len(native)
    for field, count in same.items():
        print(f"{field}: {count}/{total} identical")
    print()
    for culture, field, a, b in differences:
        print(f"{culture} {field}: {shown(a)} | {shown(b)}")


if __name__ == "__main__":
    main()
