#!/usr/bin/env python3
"""Compares the answers of the conformance program on two targets.

    compare.py native.txt wine.txt [--deviations FILE] [--report FILE] [--minimum 0.90]

Each input line is "<section>\t<question>\t<answer>". The report gives the share of
questions with identical answers, the differences grouped by kind of question, and
every difference with both answers. Questions where Wine is known to answer
otherwise than Windows are marked with Windows' answer and the reason, from the
deviations file (lines "<question glob>\t<Windows answer or *>\t<reason>").
Exits with status 1 when the share is below --minimum.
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


def read_deviations(path):
    deviations = []
    if not path:
        return deviations
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            pattern, windows, reason = line.split("\t", 2)
            deviations.append((pattern, windows, reason))
    return deviations


def kind_of(section, question):
    """The kind of a question: its function and, for value queries, the value asked."""
    words = question.split(" ")
    if words[0] in ("GetLocaleInfoEx", "GetCalendarInfoEx") and len(words) >= 3:
        return f"{section}: {words[0]} {' '.join(words[-1:] if words[-1] != 'RETURN_NUMBER' else words[-2:])}"
    return f"{section}: {words[0]}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("wine")
    parser.add_argument("--deviations")
    parser.add_argument("--report")
    parser.add_argument("--minimum", type=float, default=0.0)
    args = parser.parse_args()

    native = read_answers(args.native)
    wine = read_answers(args.wine)
    deviations = read_deviations(args.deviations)
    keys = list(native.keys()) + [k for k in wine.keys() if k not in native]

    identical = 0
    differences = []
    by_kind = collections.Counter()
    total_by_kind = collections.Counter()
    wine_deviation_count = 0
    native_matches_windows = 0
    for key in keys:
        kind = kind_of(*key)
        total_by_kind[kind] += 1
        a = native.get(key, "(missing)")
        b = wine.get(key, "(missing)")
        if a == b:
            identical += 1
            continue
        by_kind[kind] += 1
        note = ""
        for pattern, windows, reason in deviations:
            if fnmatch.fnmatchcase(key[1], pattern):
                wine_deviation_count += 1
                if windows != "*" and windows == a:
                    native_matches_windows += 1
                    note = f"Wine deviates from Windows ({reason}); native gives Windows' answer"
                elif windows != "*":
                    note = f"Wine deviates from Windows ({reason}); Windows: {windows}"
                else:
                    note = f"Wine deviates from Windows ({reason})"
                break
        differences.append((key, a, b, note))

    share = identical / len(keys) if keys else 1.0
    asked_by_section = collections.Counter(section for section, _ in keys)
    different_by_section = collections.Counter(section for (section, _), _, _, _ in differences)
    lines = []
    lines.append(f"Conformance of the portable backend with Windows under Wine")
    lines.append(f"questions: {len(keys)}, identical answers: {identical}, share: {share:.1%}")
    lines.append(f"differences: {len(differences)}, of which known Wine deviations from Windows: "
                 f"{wine_deviation_count} (native gives Windows' answer in {native_matches_windows})")
    lines.append("")
    lines.append("Share of identical answers by section:")
    for section in sorted(asked_by_section):
        asked = asked_by_section[section]
        same = asked - different_by_section[section]
        lines.append(f"  {same / asked:6.1%}  {same:5d} / {asked:5d}  {section}")
    lines.append("")
    lines.append("Differences by kind of question (different / asked):")
    for kind, count in sorted(by_kind.items(), key=lambda kv: (-kv[1], kv[0])):
        lines.append(f"  {count:4d} / {total_by_kind[kind]:4d}  {kind}")
    lines.append("")
    lines.append("Every difference (question: native | wine [note]):")
    for (section, question), a, b, note in differences:
        lines.append(f"  [{section}] {question}")
        lines.append(f"      native: {a}")
        lines.append(f"      wine:   {b}")
        if note:
            lines.append(f"      note:   {note}")
    text = "\n".join(lines) + "\n"
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write(text)
    print("\n".join(lines[:4 + len(asked_by_section) + 1]))
    if args.report:
        print(f"report: {args.report}")
    return 0 if share >= args.minimum else 1


if __name__ == "__main__":
    sys.exit(main())
