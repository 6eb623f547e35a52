#!/usr/bin/env python3
"""test-summary.py on small hand-made results, each with one fault it must catch.

The files are what GoogleTest 1.12 writes (seen with a small program): a suite whose
SetUpTestSuite fails leaves its tests skipped with no message and says so only in the log.
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape, quoteattr

SUMMARY = pathlib.Path(__file__).with_name("test-summary.py")

LIMITS = """# a comment
out Out.HangsUnderWine the file dialog does not close
skips FileModes.Modes Windows files have no Unix mode
less Plain.Passes a check is compiled out
"""
LISTED = ["Plain.Passes", "Plain.Other", "FileModes.Modes", "Out.HangsUnderWine", "DataGridTest.One", "DataGridTest.Two"]
RAN = [("Plain", "Passes", "pass", ""), ("FileModes", "Modes", "skip", "Windows files have no Unix mode")]
SETUP_LOG = "[  FAILED  ] DataGridTest: SetUpTestSuite or TearDownTestSuite\n"
SETUP_FAILED = [("DataGridTest", "One", "skip", ""), ("DataGridTest", "Two", "skip", "")]


def listing(tests):
    lines, suite = ["Running main() from ./googletest/src/gtest_main.cc"], None
    for test in tests:
        name_suite, name = test.rsplit(".", 1)
        if name_suite != suite:
            suite = name_suite
            lines.append(f"{suite}.")
        lines.append(f"  {name}")
    return "\r\n".join(lines) + "\r\n"


def report(cases):
    rows = []
    for suite, name, outcome, message in cases:
        said = f"t.cpp:7\n{message}"
        rows.append(f'<testsuite name="{suite}"><testcase name="{name}" status="run" classname="{suite}"'
                    f' result="{"skipped" if outcome == "skip" else "completed"}">')
        if outcome != "pass":
            tag = "skipped" if outcome == "skip" else "failure"
            rows.append(f"<{tag} message={quoteattr(said)}>{escape(said)}</{tag}>")
        rows.append("</testcase></testsuite>")
    return '<?xml version="1.0" encoding="UTF-8"?>\n<testsuites name="AllTests">' + "".join(rows) + "</testsuites>\n"


# name, what differs from a clean run, exit status wanted, words the summary must print
CASES = [
    ("a clean run", {}, 0, "run with less on Windows: Plain.Passes"),
    ("a program that exits non-zero with every test passed", {"status": "1"}, 1, "test_a: exited 1"),
    ("a program that timed out before its report", {"status": "124", "xml": None}, 1, "test_a: timed out"),
    ("a program that crashed before its report", {"status": "3", "xml": None}, 1, "test_a: NO REPORT"),
    ("a suite's failed set-up", {"status": "1", "log": SETUP_LOG, "ran": RAN + SETUP_FAILED}, 1,
     "SET-UP FAILED DataGridTest"),
    ("a suite's failed set-up seen in the log alone", {"log": SETUP_LOG, "ran": RAN + SETUP_FAILED}, 1,
     "SET-UP FAILED DataGridTest"),
    ("a failed test", {"ran": RAN + [("Plain", "Other", "fail", "Expected equality")]}, 1,
     "FAILED Plain.Other: t.cpp:7: Expected equality"),
    ("a skip no line explains", {"ran": RAN + [("Plain", "Other", "skip", "no /dev/full here")]}, 1,
     "SKIPPED Plain.Other with no line of the limits: t.cpp:7: no /dev/full here"),
    ("a skips line whose test ran to the end", {"ran": [RAN[0], ("FileModes", "Modes", "pass", "")]}, 1,
     "FileModes.Modes did not skip"),
    ("a test left out that ran", {"ran": RAN + [("Out", "HangsUnderWine", "pass", "")]}, 1,
     "Out.HangsUnderWine ran though the limits leave it out"),
    ("a limits line that names no test", {"limits": LIMITS + "out Gone.Renamed the reason\n"}, 1,
     "out Gone.Renamed: names no test"),
    ("a limits line without its word", {"limits": LIMITS + "Plain.Other the reason\n"}, 1,
     'not "out|skips|less Suite.Test reason"'),
    ("a program whose tests were not listed", {"tests": None}, 1, "test_a: its tests were not listed"),
]


def run_summary(folder, limits):
    return subprocess.run([sys.executable, str(SUMMARY), str(folder), str(limits)],
                          capture_output=True, text=True, check=False)


class TestSummary(unittest.TestCase):
    def fixture(self, folder, status="0", xml="", log="", ran=None, tests="", limits=LIMITS):
        folder = pathlib.Path(folder)
        files = {"status": status, "log": log or "[  PASSED  ] 1 test.\n",
                 "xml": report(RAN if ran is None else ran) if xml == "" else xml,
                 "tests": listing(LISTED) if tests == "" else tests}
        for ext, text in files.items():
            if text is not None:
                (folder / f"test_a.{ext}").write_text(text, encoding="utf-8")
        (folder / "limits.txt").write_text(limits, encoding="utf-8")
        return folder / "limits.txt"

    def test_each_fault_fails_the_run_and_is_named(self):
        for name, differs, wanted, words in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                done = run_summary(folder, self.fixture(folder, **differs))
                self.assertEqual(done.returncode, wanted, done.stdout + done.stderr)
                self.assertIn(words, done.stdout + done.stderr)

    def test_a_failed_set_up_is_named_once_not_as_skips(self):
        with tempfile.TemporaryDirectory() as folder:
            done = run_summary(folder, self.fixture(folder, status="1", log=SETUP_LOG, ran=RAN + SETUP_FAILED))
            self.assertNotIn("SKIPPED DataGridTest", done.stdout)

    def test_an_empty_folder_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            limits = pathlib.Path(folder, "limits.txt")
            limits.write_text(LIMITS, encoding="utf-8")
            done = run_summary(pathlib.Path(folder, "results"), limits)
            self.assertEqual(done.returncode, 1)
            self.assertIn("no test program ran", done.stdout)

    def test_the_filter_leaves_out_the_out_lines_only(self):
        with tempfile.TemporaryDirectory() as folder:
            limits = pathlib.Path(folder, "limits.txt")
            limits.write_text(LIMITS + "out Formats/P.Each/* r\n", encoding="utf-8")
            done = subprocess.run([sys.executable, str(SUMMARY), "--filter", str(limits)],
                                  capture_output=True, text=True, check=True)
            self.assertEqual(done.stdout, "-Out.HangsUnderWine:Formats/P.Each/*\n")


if __name__ == "__main__":
    unittest.main()
