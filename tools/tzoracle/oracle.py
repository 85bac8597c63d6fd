#!/usr/bin/env python3
"""Compares the library's time-zone conversions with Python's zoneinfo.

For every zone of GetSystemTimeZones() (asked through orbel-tzoracle, natively or
under Wine) and the IANA zone CLDR maps it to, the questions are: the UTC offset at
every 6 hours from 2000 to 2037 and at every transition (zoneinfo's and the
library's) and one hour on either side; and, for the local times of those instants
and of every transition's skipped or repeated hour, the offset a local time is
taken with, whether it is skipped (invalid) and whether it is repeated (ambiguous).
zoneinfo reads the system's tz database; it is independent of the library's code.

    tools/tzoracle/oracle.py --tool build/native/tools/tzoracle/orbel-tzoracle \\
        --report build/tzoracle/linux.txt
    tools/tzoracle/oracle.py --wine build/windows/wine-run \\
        --tool build/windows/tools/tzoracle/orbel-tzoracle.exe --report build/tzoracle/wine.txt

With --sample FILE it also writes a pinned sample of zoneinfo's answers for the
tests (see make-sample.sh).
"""
import argparse
import collections
import functools
import datetime as dt
import os
import subprocess
import sys
import sysconfig
import tempfile
from zoneinfo import ZoneInfo

EPOCH = dt.datetime(1, 1, 1)
MICRO = dt.timedelta(microseconds=1)
HOUR = dt.timedelta(hours=1)
FIRST_YEAR, LAST_YEAR = 2000, 2037
UTC = dt.timezone.utc


def ticks(moment):
    return (moment - EPOCH) // MICRO


def from_ticks(value):
    return EPOCH + dt.timedelta(microseconds=value)


def minutes(delta):
    return int(delta.total_seconds() // 60)


def tz_version():
    for path in ("/usr/share/zoneinfo/tzdata.zi",):
        try:
            with open(path, encoding="ascii") as f:
                line = f.readline()
            if line.startswith("# version "):
                return line[len("# version "):].strip()
        except OSError:
            pass
    return "unknown"


class Tool:
    """Runs orbel-tzoracle, under Wine when asked to."""

    def __init__(self, tool, wine):
        self.command = ([wine] if wine else []) + [tool]

    def run(self, *args):
        subprocess.run(self.command + list(args), check=True)


def utc_offset(zone, utc):
    """zoneinfo's offset and daylight part at a naive UTC datetime."""
    local = zone.fromutc(utc.replace(tzinfo=zone))
    return minutes(local.utcoffset()), minutes(local.dst())


def truth_transitions(zone, start, end):
    """UTC instants (naive) where zoneinfo's offset changes, found on a 3-hour grid
    and narrowed to the second."""
    found = []
    step = dt.timedelta(hours=3)
    before = utc_offset(zone, start)[0]
    t = start + step
    while t <= end:
        now = utc_offset(zone, t)[0]
        if now != before:
            low, high = t - step, t
            while high - low > dt.timedelta(seconds=1):
                middle = low + (high - low) / 2
                middle = middle.replace(microsecond=0)
                if utc_offset(zone, middle)[0] != before:
                    high = middle
                else:
                    low = middle
            found.append((high, before, now))
            before = now
        t += step
    return found


def local_truth(zone, local):
    """(kind, offset the library should take, low, high) for a naive local time."""
    o0 = minutes(local.replace(tzinfo=zone, fold=0).utcoffset())
    o1 = minutes(local.replace(tzinfo=zone, fold=1).utcoffset())
    if o0 == o1:
        return "valid", o0, 0, 0
    # PEP 495: in a gap fold 0 has the offset before the jump (the lower one); in a
    # repetition fold 0 is the first pass (the higher one).
    kind = "invalid" if o0 < o1 else "ambiguous"
    low, high = min(o0, o1), max(o0, o1)
    return kind, low, (low if kind == "ambiguous" else 0), (high if kind == "ambiguous" else 0)


def build_questions(zone, ours):
    """The UTC and local questions of one zone (sorted naive datetimes), its
    transitions, and the questions that go into a sample."""
    start = dt.datetime(FIRST_YEAR, 1, 1)
    end = dt.datetime(LAST_YEAR + 1, 1, 1)
    truth = truth_transitions(zone, start - dt.timedelta(days=1), end + dt.timedelta(days=1))
    utc = set()
    sample = set()
    t = start
    while t < end:
        utc.add(t)
        t += dt.timedelta(hours=6)
    for moment in [tr[0] for tr in truth] + ours:
        for shifted in (moment - HOUR, moment, moment + HOUR):
            if start <= shifted < end:
                utc.add(shifted)
                if shifted != moment:
                    sample.add(("u", shifted))
    # Half an hour on either side of each local new year, where the records of two
    # years meet.
    for year in range(FIRST_YEAR + 1, LAST_YEAR + 1):
        midnight = dt.datetime(year, 1, 1)
        offset = minutes(midnight.replace(tzinfo=zone).utcoffset())
        for shift in (-30, 30):
            moment = midnight - dt.timedelta(minutes=offset - shift)
            utc.add(moment)
            sample.add(("u", moment))
    local = set()
    for moment in utc:
        local.add(moment + dt.timedelta(minutes=utc_offset(zone, moment)[0]))
    for moment, a, b in truth:
        for offset in (a - 60, (a + b) / 2, max(a, b) + 60):
            value = moment + dt.timedelta(minutes=offset)
            if start <= value < end:
                local.add(value)
                if offset == (a + b) / 2:
                    sample.add(("l", value))
    return sorted(utc), sorted(local), truth, sample


def classify_offset(zone_truth, year):
    """Why an offset may differ in a year: the zone's changes in that year (a
    difference early in a year may come from the change at the end of the last)."""
    changes = [tr for tr in zone_truth if tr[0].year == year]
    near = [tr for tr in zone_truth if year - 1 <= tr[0].year <= year]
    if any(abs(b - a) > 14 * 60 for _, a, b in near):
        return "a change of more than 14 hours (Samoa's jump across the date line), which no record holds"
    if len(changes) >= 3:
        return ("more changes in one year than one daylight period makes (Ramadan breaks, or a "
                "change of standard offset within daylight time), which the yearly record cannot hold")
    return None


@functools.lru_cache(maxsize=None)
def year_has_negative_dst(zone, year):
    return any(utc_offset(zone, dt.datetime(year, month, 15))[1] < 0 for month in range(1, 13))


def classify_dst(zone, moment, expected_dst, got_dst):
    if year_has_negative_dst(zone, moment.year):
        return "negative daylight time in the tz data (the record's standard time is the lower offset)"
    if expected_dst == 0 and got_dst:
        return "a higher standard offset for part of the year, held as daylight time by the year's record"
    if expected_dst > 0 and not got_dst:
        return "daylight time in the tz data where the year's record has the offset as its standard time"
    return "other"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", required=True)
    parser.add_argument("--wine", help="the wine-run script, for the Windows build")
    parser.add_argument("--report", required=True)
    parser.add_argument("--sample", help="also write a sample of zoneinfo's answers here")
    parser.add_argument("--sample-zones", nargs="*", default=[])
    args = parser.parse_args()

    tool = Tool(args.tool, args.wine)
    work = tempfile.mkdtemp(prefix="orbel-tzoracle-", dir=os.path.dirname(os.path.abspath(args.report)))
    rel = lambda name: os.path.relpath(os.path.join(work, name))
    tool.run("zones", rel("zones.txt"))
    tool.run("transitions", str(FIRST_YEAR), str(LAST_YEAR + 1), rel("transitions.txt"))
    zones = []
    with open(os.path.join(work, "zones.txt"), encoding="utf-8") as f:
        for line in f:
            windows, iana = line.rstrip("\n").split("\t")
            zones.append((windows, iana))
    ours = collections.defaultdict(list)
    with open(os.path.join(work, "transitions.txt"), encoding="utf-8") as f:
        for line in f:
            windows, value = line.rstrip("\n").split("\t")
            ours[windows].append(from_ticks(int(value)))

    questions = []  # (windows, kind, naive datetime)
    truths = {}
    skipped = []
    for windows, iana in zones:
        try:
            zone = ZoneInfo(iana)
        except Exception:  # noqa: BLE001 - an id zoneinfo lacks
            skipped.append((windows, iana))
            continue
        utc, local, truth, sample_questions = build_questions(zone, ours[windows])
        truths[windows] = (zone, truth, sample_questions)
        questions += [(windows, "u", t) for t in utc] + [(windows, "l", t) for t in local]
    with open(os.path.join(work, "questions.txt"), "w", encoding="utf-8", newline="\n") as f:
        for windows, kind, moment in questions:
            f.write(f"{windows}\t{kind}\t{ticks(moment)}\n")
    tool.run("answer", rel("questions.txt"), rel("answers.txt"))
    with open(os.path.join(work, "answers.txt"), encoding="utf-8") as f:
        answers = [line.split() for line in f]
    assert len(answers) == len(questions), "one answer per question"

    counts = collections.Counter()         # (check) -> asked
    agree = collections.Counter()          # (check) -> agreeing
    per_zone = collections.defaultdict(collections.Counter)
    reasons = collections.Counter()        # (check, reason) -> count
    unexplained = collections.defaultdict(list)  # (windows, year) -> examples
    dst_reasons = collections.Counter()
    dst_examples = collections.Counter()   # (reason, windows, year) -> count
    sample = []
    for (windows, kind, moment), answer in zip(questions, answers):
        zone, truth, sample_questions = truths[windows]
        if kind == "u":
            offset, dst = utc_offset(zone, moment)
            got_offset, got_dst = int(answer[0]), answer[1] == "1"
            checks = [("utc offset", got_offset == offset)]
            if got_offset == offset:
                dst_ok = got_dst == (dst != 0)
                checks.append(("daylight flag", dst_ok))
                if not dst_ok:
                    reason = classify_dst(zone, moment, dst, got_dst)
                    dst_reasons[reason] += 1
                    dst_examples[(reason, windows, moment.year)] += 1
            sample_line = f"{windows}\tu\t{ticks(moment)}\t{offset}"
        else:
            expected_kind, offset, low, high = local_truth(zone, moment)
            got = [int(answer[0]), answer[2] == "1", answer[3] == "1", int(answer[4]), int(answer[5])]
            checks = [("local offset", got[0] == offset),
                      ("invalid", got[1] == (expected_kind == "invalid")),
                      ("ambiguous", got[2] == (expected_kind == "ambiguous") and
                       (expected_kind != "ambiguous" or (got[3], got[4]) == (low, high)))]
            sample_line = f"{windows}\tl\t{ticks(moment)}\t{expected_kind}\t{offset}\t{low}\t{high}"
        year = moment.year
        conversion_ok = True
        for check, ok in checks:
            counts[check] += 1
            per_zone[windows][check + " asked"] += 1
            if ok:
                agree[check] += 1
                per_zone[windows][check + " agree"] += 1
            elif check != "daylight flag":
                conversion_ok = False
                reason = classify_offset(truth, year)
                if reason is None:
                    unexplained[(windows, year)].append((check, kind, moment, answer))
                    reason = "unexplained (see the list)"
                reasons[(check, reason)] += 1
        if (args.sample and windows in args.sample_zones and (kind, moment) in sample_questions and
                classify_offset(truth, year) is None):
            sample.append(sample_line)

    conversion_checks = ["utc offset", "local offset", "invalid", "ambiguous"]
    total = sum(counts[c] for c in conversion_checks)
    total_agree = sum(agree[c] for c in conversion_checks)
    lines = []
    lines.append(f"Time-zone conversions against Python's zoneinfo (tz {tz_version()}, Python {sys.version.split()[0]})")
    lines.append(f"tool: {' '.join(tool.command)}")
    lines.append(f"zones: {len(zones)} ({len(skipped)} without an IANA zone known to zoneinfo: {skipped})")
    lines.append(f"years {FIRST_YEAR}-{LAST_YEAR}: every 6 hours, every transition and 1 hour on either side")
    lines.append("")
    lines.append(f"conversion answers: {total_agree} of {total} agree ({100.0 * total_agree / total:.4f}%)")
    for check in conversion_checks + ["daylight flag"]:
        lines.append(f"  {check:14} {agree[check]:9} / {counts[check]:9}  {100.0 * agree[check] / max(counts[check], 1):8.4f}%")
    lines.append("")
    lines.append("differences of conversion answers by reason:")
    for (check, reason), count in sorted(reasons.items(), key=lambda item: -item[1]):
        lines.append(f"  {count:7}  {check}: {reason}")
    lines.append("")
    lines.append("differences of the daylight flag (offsets agreeing) by reason:")
    for reason, count in sorted(dst_reasons.items(), key=lambda item: -item[1]):
        lines.append(f"  {count:7}  {reason}")
    lines.append("")
    lines.append("daylight flag differences by reason, zone and year:")
    for (reason, windows, year), count in sorted(dst_examples.items()):
        lines.append(f"  {reason[:40]}...  {windows} {year}: {count}")
    lines.append("")
    lines.append("unexplained differences by zone and year (first examples):")
    for (windows, year), examples in sorted(unexplained.items()):
        lines.append(f"  {windows} ({zones_iana(zones, windows)}) {year}: {len(examples)}")
        for check, kind, moment, answer in examples[:3]:
            lines.append(f"      {check} {kind} {moment.isoformat()} got {' '.join(answer)}")
    lines.append("")
    lines.append("agreement by zone (conversion answers; daylight flag):")
    summary = collections.Counter()
    for windows, iana in zones:
        if windows not in per_zone:
            continue
        z = per_zone[windows]
        asked = sum(z[c + " asked"] for c in conversion_checks)
        ok = sum(z[c + " agree"] for c in conversion_checks)
        share = 100.0 * ok / asked
        summary["100%" if ok == asked else ("99.9%-100%" if share >= 99.9 else ("99%-99.9%" if share >= 99 else "below 99%"))] += 1
        flag = 100.0 * z["daylight flag agree"] / max(z["daylight flag asked"], 1)
        lines.append(f"  {share:8.4f}%  {flag:8.4f}%  {asked:6}  {windows} ({iana})")
    at = lines.index("differences of conversion answers by reason:") - 1
    lines.insert(at, "zones by conversion agreement: " + ", ".join(f"{k}: {v}" for k, v in sorted(summary.items())))
    os.makedirs(os.path.dirname(os.path.abspath(args.report)), exist_ok=True)
    with open(args.report, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines[:24]))
    print(f"report: {args.report}")

    if args.sample:
        with open(args.sample, "w", encoding="utf-8", newline="\n") as f:
            f.write(f"# zoneinfo's answers for tests/system/timezones/OracleSampleTest.cpp\n")
            f.write(f"# tz {tz_version()}, Python {sys.version.split()[0]}, written by tools/tzoracle/oracle.py --sample\n")
            f.write("# windowsId<TAB>u<TAB>utcTicks<TAB>offsetMinutes\n")
            f.write("# windowsId<TAB>l<TAB>localTicks<TAB>valid|invalid|ambiguous<TAB>offsetMinutes<TAB>low<TAB>high\n")
            f.write(f"tz\t{tz_version()}\n")
            for line in sample:
                f.write(line + "\n")
        print(f"sample: {args.sample} ({len(sample)} answers)")
    return 0


def zones_iana(zones, windows):
    return dict(zones).get(windows, "")


if __name__ == "__main__":
    sys.exit(main())
