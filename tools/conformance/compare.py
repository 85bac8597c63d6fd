#!/usr/bin/env python3
"""Compares the answers of the conformance program on two targets.

    compare.py native.txt wine.txt [--deviations FILE] [--data-differences FILE]
               [--gates FILE] [--report FILE]

Each input line is "<section>\t<question>\t<answer>". A question whose answers differ
is explained when
  - the deviations file lists it as a question where Wine answers otherwise than
    Windows (lines "<question glob>\t<Windows answer or *>\t<reason>") and the native
    answer is Windows' answer (or Windows' answer is given as *): the native answer is
    Windows' own, so it counts as identical to Windows; or
  - the data-differences file lists it as an accepted difference between the version
    of the data ICU carries and Windows' (lines "<question glob>\t<reason>"): the
    answers do differ, and the report counts these apart.
The gates file gives the least share of answers identical to Windows' (identical, or
explained by a Wine departure) for each section (lines "<section glob>\t<minimum>",
the first matching line counts); accepted data differences do not count towards it.
The program exits with status 1 when a section falls below its gate.

The report gives, per section, the share of identical answers, the share after the
Wine departures (which the gate judges) and the accepted data differences, the
differences grouped by kind of question, and every difference with both answers and
its explanation.
"""

import argparse
import collections
import fnmatch
import sys


def read_answers(path):
    answers = collections.OrderedDict()
    with open(path, encoding="utf-8", newline="\n") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line:
                continue
            section, question, answer = line.split("\t", 2)
            answers[(section, question)] = answer
    return answers


def read_table(path, columns):
    """Lines of tab-separated columns, without comments and blank lines."""
    rows = []
    if not path:
        return rows
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            row = line.split("\t", columns - 1)
            if len(row) != columns:
                sys.exit(f"{path}:{number}: expected {columns} tab-separated columns")
            rows.append(row)
    return rows


def kind_of(section, question):
    """The kind of a question: its function and, for value queries, the value asked."""
    words = question.split(" ")
    if words[0] in ("GetLocaleInfoEx", "GetCalendarInfoEx") and len(words) >= 3:
        return f"{section}: {words[0]} {' '.join(words[-1:] if words[-1] != 'RETURN_NUMBER' else words[-2:])}"
    if words[:2] == ["CompareStringEx", "pair"] and len(words) >= 4:
        return f"{section}: CompareStringEx pair {words[2]} {words[3]}"
    return f"{section}: {words[0]}"


def explain(question, native, deviations, data_differences):
    """(kind, note) for a difference: kind is "wine", "data" or None (unexplained)."""
    for pattern, windows, reason in deviations:
        if fnmatch.fnmatchcase(question, pattern):
            if windows == "*":
                return "wine", f"Wine departs from Windows: {reason}"
            if windows == native:
                return "wine", f"Wine departs from Windows: {reason}; native gives Windows' answer"
            return None, f"Wine departs from Windows ({reason}), but Windows answers {windows}"
    for pattern, reason in data_differences:
        if fnmatch.fnmatchcase(question, pattern):
            return "data", f"accepted data difference: {reason}"
    return None, ""


def gate_of(section, gates):
    for pattern, minimum in gates:
        if fnmatch.fnmatchcase(section, pattern):
            return float(minimum)
    return 0.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("wine")
    parser.add_argument("--deviations")
    parser.add_argument("--data-differences")
    parser.add_argument("--gates")
    parser.add_argument("--report")
    args = parser.parse_args()

    native = read_answers(args.native)
    wine = read_answers(args.wine)
    deviations = read_table(args.deviations, 3)
    data_differences = read_table(args.data_differences, 2)
    gates = read_table(args.gates, 2)
    keys = list(native.keys()) + [k for k in wine.keys() if k not in native]

    asked = collections.Counter()
    identical = collections.Counter()
    explained = collections.Counter()  # (section, "wine" or "data")
    different_by_kind = collections.Counter()
    asked_by_kind = collections.Counter()
    differences = []
    for key in keys:
        section, question = key
        kind = kind_of(section, question)
        asked[section] += 1
        asked_by_kind[kind] += 1
        a = native.get(key, "(missing)")
        b = wine.get(key, "(missing)")
        if a == b:
            identical[section] += 1
            continue
        different_by_kind[kind] += 1
        why, note = explain(question, a, deviations, data_differences)
        if why:
            explained[(section, why)] += 1
        differences.append((key, a, b, why, note))

    lines = ["Conformance of the portable backend with Windows under Wine", ""]
    lines.append("Per section: answers identical to Wine's; Wine's known departures from")
    lines.append("Windows where the native answer is Windows' own; the share identical to")
    lines.append("Windows after them (which the gate judges); accepted data differences,")
    lines.append("counted apart:")
    lines.append(f"  {'section':20} {'asked':>7} {'identical':>16} {'Wine':>6}"
                 f" {'after Wine':>10} {'gate':>7} {'data':>6}")
    failed = []
    for section in sorted(asked):
        n = asked[section]
        same = identical[section]
        by_wine = explained[(section, "wine")]
        by_data = explained[(section, "data")]
        windows = (same + by_wine) / n
        gate = gate_of(section, gates)
        verdict = "" if windows >= gate else "  BELOW THE GATE"
        if verdict:
            failed.append(section)
        lines.append(f"  {section:20} {n:7d} {same:7d} = {same / n:6.2%} {by_wine:6d}"
                     f" {windows:10.2%} {gate:7.1%} {by_data:6d}{verdict}")
    total = len(keys)
    same = sum(identical.values())
    by_wine = sum(v for (s, w), v in explained.items() if w == "wine")
    by_data = sum(v for (s, w), v in explained.items() if w == "data")
    lines.append(f"  {'all':20} {total:7d} {same:7d} = {same / total:6.2%} {by_wine:6d}"
                 f" {(same + by_wine) / total:10.2%} {'':7} {by_data:6d}")
    summary_length = len(lines)
    lines.append("")
    lines.append("Differences by kind of question (different / asked):")
    for kind, count in sorted(different_by_kind.items(), key=lambda kv: (-kv[1], kv[0])):
        lines.append(f"  {count:6d} / {asked_by_kind[kind]:6d}  {kind}")
    lines.append("")
    lines.append("Unexplained differences (question: native | wine [note]):")
    for (section, question), a, b, why, note in differences:
        if why:
            continue
        lines.append(f"  [{section}] {question}")
        lines.append(f"      native: {a}")
        lines.append(f"      wine:   {b}")
        if note:
            lines.append(f"      note:   {note}")
    for kind, title in (("data", "Accepted data differences (not counted as identical):"),
                        ("wine", "Wine's departures from Windows (native gives Windows' answer):")):
        lines.append("")
        lines.append(title)
        for (section, question), a, b, why, note in differences:
            if why != kind:
                continue
            lines.append(f"  [{section}] {question}")
            lines.append(f"      native: {a}")
            lines.append(f"      wine:   {b}")
            lines.append(f"      note:   {note}")
    text = "\n".join(lines) + "\n"
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write(text)
    print("\n".join(lines[:summary_length]))
    if args.report:
        print(f"report: {args.report}")
    if failed:
        print(f"below the gate: {', '.join(failed)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
