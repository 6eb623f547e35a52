#!/usr/bin/env python3
"""The test programs' results under Wine.

Usage: test-summary.py RESULTS_DIR LIMITS_FILE
       test-summary.py --filter LIMITS_FILE

RESULTS_DIR holds, for every test program NAME, NAME.tests (its --gtest_list_tests output),
and for every program this run ran, NAME.status (its exit status), NAME.log (its output) and
NAME.xml (GoogleTest's XML report).

Prints each program's counts, then every failure and skip. Exits 1 when a program exited
non-zero or left no report, when a suite's set-up failed, when a test failed, when a skip is
not explained by a "skips" line of LIMITS_FILE, when a test left "out" ran anyway, when a
"skips" line's test ran without skipping, and when a line of LIMITS_FILE names no test.

--filter prints the tests LIMITS_FILE leaves out, as a --gtest_filter value.
"""
import fnmatch
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

KINDS = ("out", "skips", "less")
SETUP_FAILED = re.compile(r"\[  FAILED  \] (\S+): SetUpTestSuite or TearDownTestSuite")
ANSI = re.compile(r"\x1b\[[0-9;]*m")


class Limit:
    def __init__(self, number, kind, pattern, reason):
        self.number, self.kind, self.pattern, self.reason = number, kind, pattern, reason

    def matches(self, test):
        return fnmatch.fnmatchcase(test, self.pattern)

    def __str__(self):
        return f"line {self.number}: {self.kind} {self.pattern}"


def read_limits(path):
    limits, errors = [], []
    for number, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        words = line.split(None, 2)
        if len(words) < 3 or words[0] not in KINDS or ":" in words[1]:
            errors.append(f"{path}, line {number}: not \"{'|'.join(KINDS)} Suite.Test reason\": {line}")
            continue
        limits.append(Limit(number, *words))
    return limits, errors


def gtest_filter(limits):
    out = [limit.pattern for limit in limits if limit.kind == "out"]
    return "-" + ":".join(out) if out else "*"


def read_listing(path):
    """The tests --gtest_list_tests printed: "Suite." lines, each followed by indented names."""
    tests, suite = [], None
    for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
        line = line.rstrip("\r")
        name = line.split("  #", 1)[0].rstrip()
        if not name:
            continue
        if not line[0].isspace():
            suite = name if re.fullmatch(r"\S+\.", name) else None
        elif suite:
            tests.append(suite + name.strip())
    return tests


def first_line(element):
    """GoogleTest's message is the place, a line break, then what was said."""
    lines = [line for line in (element.get("message") or element.text or "").splitlines() if line.strip()]
    return ": ".join(lines[:2])


def log_tail(log, lines=8):
    if not log.exists():
        return ["    (no log)"]
    text = ANSI.sub("", log.read_text(encoding="utf-8", errors="replace"))
    return ["    " + line.rstrip("\r") for line in text.splitlines()[-lines:]]


def judge_program(results, program, limits, problems, details):
    """Counts (passed, failed, skipped) of one program's run; its faults go to problems."""
    status_file, report, log = (results / f"{program}.{ext}" for ext in ("status", "xml", "log"))
    status = status_file.read_text().strip() if status_file.exists() else ""
    if status != "0":
        said = {"": "left no exit status", "124": "timed out"}.get(status, f"exited {status}")
        problems.append(f"{program}: {said}; its log ends:")
        problems.extend(log_tail(log))
    if not report.exists():
        problems.append(f"{program}: NO REPORT (it crashed or timed out before writing one)")
        return None
    log_text = ANSI.sub("", log.read_text(encoding="utf-8", errors="replace")) if log.exists() else ""
    failed_suites = sorted(set(SETUP_FAILED.findall(log_text)))
    for suite in failed_suites:
        problems.append(f"{program}: SET-UP FAILED {suite}: its tests were skipped unrun (see {log.name})")
    ran, skipping, passed, failed, skipped = set(), set(), 0, 0, 0
    for case in ET.parse(report).getroot().iter("testcase"):
        suite = case.get("classname") or ""
        test = f"{suite}.{case.get('name')}" if suite else "(outside any test)"
        ran.add(test)
        failure, skip = case.find("failure"), case.find("skipped")
        if next((limit for limit in limits if limit.kind == "out" and limit.matches(test)), None):
            problems.append(f"{program}: {test} ran though the limits leave it out")
        if failure is not None:
            failed += 1
            problems.append(f"{program}: FAILED {test}: {first_line(failure)}")
        elif skip is not None or case.get("result") == "skipped":
            skipped += 1
            skipping.add(test)
            if suite in failed_suites:
                continue
            reason = first_line(skip) if skip is not None else ""
            explained = next((limit for limit in limits if limit.kind == "skips" and limit.matches(test)), None)
            if explained:
                details.append(f"{program}: skipped {test}: {reason} (Windows: {explained.reason})")
            else:
                problems.append(f"{program}: SKIPPED {test} with no line of the limits: {reason or '(no reason)'}")
        else:
            passed += 1
    for limit in (limit for limit in limits if limit.kind == "skips"):
        for test in sorted(ran - skipping):
            if limit.matches(test):
                problems.append(f"{program}: {test} did not skip, yet {limit} says it does")
    return passed, failed, skipped


def main(results_dir, limits_file):
    results = pathlib.Path(results_dir)
    limits, problems = read_limits(limits_file)
    listings = {path.stem: read_listing(path) for path in sorted(results.glob("test_*.tests"))}
    programs = sorted({path.stem for ext in ("status", "log", "xml") for path in results.glob(f"test_*.{ext}")})
    if not programs:
        problems.append(f"no test program ran (nothing in {results})")
    details, rows, totals = [], [], [0, 0, 0]
    for program in programs:
        counts = judge_program(results, program, limits, problems, details)
        rows.append((program, *(counts or ("-", "-", "-"))))
        if counts:
            totals = [a + b for a, b in zip(totals, counts)]
    # A line that names no test any more would hide a test that comes back under its name.
    listed = [test for tests in listings.values() for test in tests]
    for program in programs:
        if program not in listings:
            problems.append(f"{program}: its tests were not listed ({program}.tests)")
    for limit in limits:
        if not any(limit.matches(test) for test in listed):
            problems.append(f"{limits_file}, {limit}: names no test of the programs listed")

    print(f"{'program':<20}{'passed':>8}{'failed':>8}{'skipped':>9}")
    for program, passed, failed, skipped in rows + [("all", *totals)]:
        print(f"{program:<20}{passed:>8}{failed:>8}{skipped:>9}")
    for line in details:
        print(line)
    for limit in limits:
        if limit.kind == "out":
            print(f"not run under Wine: {limit.pattern}: {limit.reason}")
        elif limit.kind == "less":
            print(f"run with less on Windows: {limit.pattern}: {limit.reason}")
    for line in problems:
        print(line)
    if problems:
        print(f"the Windows tests FAILED: {sum(not line.startswith('    ') for line in problems)} fault(s) above")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--filter":
        limits, errors = read_limits(sys.argv[2])
        if errors:
            sys.exit("\n".join(errors))
        print(gtest_filter(limits))
        sys.exit(0)
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
