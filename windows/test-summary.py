#!/usr/bin/env python3
"""The test programs' results under Wine, from their GoogleTest XML files.

Usage: test-summary.py RESULTS_DIR LIMITS_FILE

Prints each program's counts, then every failure and skip with its reason. A failure
is explained when a line of LIMITS_FILE ("Suite.Test  reason", shell patterns allowed)
names it (those are normally left out of the run, and listed as not run). Exits 1 when a failure is unexplained or a program left no result (it
crashed or hung: its log's end is shown).
"""
import fnmatch
import pathlib
import sys
import xml.etree.ElementTree as ET


def read_limits(path):
    limits = []
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        pattern, _, reason = line.partition(" ")
        limits.append((pattern, reason.strip()))
    return limits


def limit_of(test, limits):
    return next((reason for pattern, reason in limits if fnmatch.fnmatchcase(test, pattern)), None)


def first_line(element):
    text = (element.get("message") or element.text or "").strip()
    return text.splitlines()[0] if text else ""


def main(results_dir, limits_file):
    results = pathlib.Path(results_dir)
    limits = read_limits(limits_file)
    unexplained = 0
    rows, details = [], []
    totals = [0, 0, 0]
    for log in sorted(results.glob("test_*.log")):
        program = log.stem
        report = results / f"{program}.xml"
        if not report.exists():
            unexplained += 1
            rows.append((program, "-", "-", "-"))
            tail = log.read_text(encoding="utf-8", errors="replace").splitlines()[-8:]
            details.append(f"{program}: NO RESULT (crashed or timed out); its log ends:")
            details.extend("    " + line for line in tail)
            continue
        passed = failed = skipped = 0
        for case in ET.parse(report).getroot().iter("testcase"):
            test = f"{case.get('classname')}.{case.get('name')}"
            failure = case.find("failure")
            skip = case.find("skipped")
            if failure is not None:
                failed += 1
                reason = limit_of(test, limits)
                if reason is None:
                    unexplained += 1
                    details.append(f"{program}: FAILED {test}: {first_line(failure)}")
                else:
                    details.append(f"{program}: failed {test} (Wine: {reason})")
            elif skip is not None or case.get("result") == "skipped":
                skipped += 1
                details.append(f"{program}: skipped {test}: {first_line(skip) if skip is not None else ''}")
            else:
                passed += 1
        rows.append((program, passed, failed, skipped))
        totals = [totals[0] + passed, totals[1] + failed, totals[2] + skipped]
    print(f"{'program':<20}{'passed':>8}{'failed':>8}{'skipped':>9}")
    for program, passed, failed, skipped in rows + [("all", *totals)]:
        print(f"{program:<20}{passed:>8}{failed:>8}{skipped:>9}")
    for line in details:
        print(line)
    for pattern, reason in limits:
        print(f"not run under Wine: {pattern}: {reason}")
    if unexplained:
        print(f"{unexplained} failure(s) not explained by {limits_file}")
    return 1 if unexplained else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
