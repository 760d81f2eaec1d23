#!/usr/bin/env python3
"""The built program's --json output and one-shot calls, checked from outside.

Usage: json_lines_test.py SOLVANCE SCHEMA SESSIONS_DIR

Every line --json writes must validate against the schema with a real
validator; for every golden session the report lines in the JSON must equal
the transcript's, and every number must be the double the report printed
from: formatted the report's way (the exact binary value, halfway cases away
from zero) it gives the report's field. One-shot calls must print exactly the
transcript's outcome and end with the documented status.
"""

import json
import pathlib
import subprocess
import sys
import tempfile
import unittest
from decimal import ROUND_HALF_UP, Decimal

import jsonschema

SOLVANCE, SCHEMA, SESSIONS = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
del sys.argv[1:4]

REPORT_STARTS = (" Side ", " Angle ", " Area =")


def run(arguments, stdin=b""):
    return subprocess.run([SOLVANCE, *arguments], input=stdin, capture_output=True, timeout=60)


def json_lines(stdout):
    return [json.loads(line) for line in stdout.decode("utf-8").splitlines()]


def fixed(value, decimals):
    """A fixed field of the report without its padding blanks: the exact
    binary value of the double rounded, halfway cases away from zero."""
    rounded = Decimal(value).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    return f"{rounded:.{decimals}f}"


class JsonLines(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.validator = jsonschema.Draft202012Validator(json.loads(SCHEMA.read_text()))
        cls.sessions = sorted(p for p in SESSIONS.iterdir() if (p / "input").is_file())

    def test_every_golden_session_validates_and_keeps_the_report(self):
        self.assertTrue(self.sessions)
        for session in self.sessions:
            with self.subTest(session=session.name):
                result = run(["--json"], (session / "input").read_bytes())
                self.assertEqual(result.returncode, 0, result.stderr)
                objects = json_lines(result.stdout)
                for obj in objects:
                    self.validator.validate(obj)
                transcript = (session / "expected").read_text("utf-8").splitlines()
                expected_report = [line for line in transcript if line.startswith(REPORT_STARTS)]
                reported = [
                    line
                    for obj in objects
                    if obj["type"] == "pass"
                    for triangle in obj["triangles"]
                    for line in triangle["report"]
                ]
                self.assertEqual(reported, expected_report)
                typed = (session / "input").read_bytes().count(b"\n")
                read = sum(len(o.get("lines", [])) + (o["type"] == "refused") for o in objects)
                # The last line may lack its line end, and a session may
                # stop reading before its input ends; never more are reported.
                self.assertLessEqual(read, typed + 1)

    def test_numbers_are_the_doubles_the_report_printed(self):
        for session in self.sessions:
            result = run(["--json"], (session / "input").read_bytes())
            for obj in json_lines(result.stdout):
                for triangle in obj.get("triangles", []):
                    report = triangle["report"]
                    with self.subTest(session=session.name, line=report[0]):
                        for row, name in enumerate(("AB", "AC", "BC")):
                            self.assertTrue(report[row].endswith(" " + fixed(triangle["sides"][name]["feet"], 4)))
                        for row, name in enumerate(("ACB", "ABC", "BAC"), start=3):
                            angle = triangle["angles"][name]
                            self.assertIn(" " + fixed(angle["degrees"], 4) + " ", report[row])
                            self.assertTrue(report[row].endswith(" " + fixed(angle["radians"], 7) + " radians"))
                        self.assertTrue(report[6].endswith(" " + fixed(triangle["area"]["squareFeet"], 4)))

    def test_steps_end_in_the_values_shown_and_messages_say_why(self):
        for session in self.sessions:
            result = run(["--json"], (session / "input").read_bytes())
            for obj in json_lines(result.stdout):
                if obj["type"] != "pass":
                    continue
                with self.subTest(session=session.name, given=obj["given"]):
                    self.assertEqual(obj["noTriangleBecause"] is None, obj["message"] is None)
                    if obj["outcome"] in ("noSide", "tooFewValues"):
                        self.assertEqual((obj["steps"], obj["noTriangleBecause"]["kind"]), ([], obj["outcome"]))
                    last = {}
                    for step in obj["steps"]:
                        if "element" in step:
                            last[(max(step["triangle"], 1) - 1, step["element"])] = step["value"]
                    for (index, name), value in last.items():
                        if index >= len(obj["triangles"]):
                            continue  # a second triangle refused by its last check
                        triangle = obj["triangles"][index]
                        shown = triangle["sides"].get(name) or triangle["angles"][name]
                        self.assertEqual(value, shown.get("feet", shown.get("radians")))
                    for triangle in obj["triangles"]:
                        for side in triangle["sides"].values():
                            self.assertEqual(side["metres"], side["feet"] * 0.3048)
                            inches = side["fraction"]["feet"] * 12 + side["fraction"]["inches"]
                            shown = inches + side["fraction"]["numerator"] / side["fraction"]["denominator"]
                            self.assertAlmostEqual(shown + side["fraction"]["remainderInches"], side["feet"] * 12)
                            self.assertLessEqual(abs(side["fraction"]["remainderInches"]), 1 / 32)

    def test_hostile_lines_give_valid_json_as_the_transcript_shows_them(self):
        lines = [b'"quoted" \\back\\', b"\x00\x01\x1b[2J\x7f", b"\xff\xfe bad utf-8 \xc3",
                 b"\xc2\xba degrees \xe2\x82\xac euro \xf0\x9f\x98\x80", b"\t\r", "line\u2028separator".encode()]
        stdin = b"\n".join(lines) + b"\nx\n"
        plain = run([], stdin).stdout.decode("utf-8").splitlines()
        objects = json_lines(run(["--json"], stdin).stdout)
        refused = [o for o in objects if o["type"] == "refused"]
        self.assertEqual(len(refused), len(lines))
        for obj in objects:
            self.validator.validate(obj)
        prompt = "  Side AB (feet, inches) = "
        # The first refused line stands behind the prompt, each one typed
        # again below the reminder of the input format.
        shown = [next(line[len(prompt):] for line in plain if line.startswith(prompt))]
        shown += [plain[i + 1] for i, line in enumerate(plain) if line == " Re-enter or enter X to exit."]
        # The transcript drops the blanks that end a line; JSON keeps the line whole.
        self.assertEqual([o["line"].rstrip(" ") for o in refused], [s.rstrip(" ") for s in shown[: len(lines)]])
        self.assertEqual(objects[-1]["lines"][-1], {"prompt": prompt, "line": "x", "verdict": "endsProgram"})

    def test_a_transcript_file_stays_plain_beside_json(self):
        session = SESSIONS / "two_triangles"
        with tempfile.TemporaryDirectory() as folder:
            record = pathlib.Path(folder) / "record"
            result = run(["--json", "--transcript", str(record)], (session / "input").read_bytes())
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(record.read_bytes(), (session / "expected").read_bytes())
        self.assertTrue(all(self.validator.is_valid(o) for o in json_lines(result.stdout)))

    def test_one_shot_prints_the_outcome_as_the_transcript_shows_it(self):
        two = (SESSIONS / "two_triangles" / "expected").read_text("utf-8").splitlines()
        first = next(i for i, line in enumerate(two) if line.startswith(" Side AB ="))
        last = max(i for i, line in enumerate(two) if line.startswith(" Area ="))
        cases = [
            (["AB=5", "AC=8", "ACB=30"], 0, two[first : last + 1]),
            (["acb=30", "ac=8", "Ab=5"], 0, two[first : last + 1]),
            (["AB=3"], 1, ["  Insufficient number of arguments specified!"]),
            (["AB=0", "AC="], 1, ["  Specify at least one side!"]),
            (["AB=1", "AC=1", "BC=5"], 1, ["  No triangle possible for these values!"]),
        ]
        for arguments, status, expected in cases:
            with self.subTest(arguments=arguments):
                result = run(arguments)
                self.assertEqual((result.returncode, result.stderr), (status, b""))
                self.assertEqual(result.stdout.decode("utf-8").splitlines(), expected)
                as_json = run(["--json", *arguments])
                self.assertEqual(as_json.returncode, status)
                (obj,) = json_lines(as_json.stdout)
                self.validator.validate(obj)
                self.assertEqual([l for t in obj["triangles"] for l in t["report"]],
                                 [l for l in expected if l.startswith(REPORT_STARTS)])

    def test_each_pass_names_the_command_line_that_solves_it_again(self):
        # Every pass of the golden sessions and of a session with blanks,
        # zeros and needless digits typed: its command, run, gives the same pass.
        typed = b"012.50\n\n 2 0\n30,15.0\n3\n4\n5\n0\n,6\n\n\n\n\n1,2,3\n\n\n\nx\n"
        inputs = [(session / "input").read_bytes() for session in self.sessions] + [typed]
        checked = 0
        for stdin in inputs:
            for obj in json_lines(run(["--json"], stdin).stdout):
                if obj["type"] != "pass":
                    continue
                command = obj["command"].split(" ")
                with self.subTest(command=obj["command"]):
                    self.assertEqual(command[0], "solvance")
                    again = run(["--json", *command[1:]])
                    self.assertEqual(again.returncode, 0 if obj["triangles"] else 1, again.stderr)
                    (solved,) = json_lines(again.stdout)
                    for key in ("given", "outcome", "message", "triangles", "steps", "noTriangleBecause", "command"):
                        self.assertEqual(solved[key], obj[key], key)
                    checked += 1
        self.assertGreater(checked, 10)
        passes = [o["command"] for o in json_lines(run(["--json"], typed).stdout) if o["type"] == "pass"]
        self.assertEqual(passes, ["solvance AB=12.5 BC=20 ACB=30,15", "solvance AB=3 AC=4 BC=5",
                                  "solvance AC=0,6", "solvance AB="])

    def test_one_shot_prints_the_steps_after_the_report(self):
        plain = run(["AB=3", "AC=4", "BC=5"]).stdout.decode("utf-8")
        for arguments in (["--steps", "AB=3", "AC=4", "BC=5"], ["AB=3", "--fraction", "64", "AC=4", "BC=5", "--steps"]):
            with self.subTest(arguments=arguments):
                result = run(arguments)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                text = result.stdout.decode("utf-8")
                self.assertTrue(text.startswith(plain + "\n How it was worked out:\n  1. s, half the perimeter\n"), text)
        refused = run(["--steps", "AB=1", "AC=2", "BC=3"])
        self.assertEqual(refused.returncode, 1)
        self.assertIn(" No triangle fits:\n  BC, 3' 0.00\", is not shorter than AB + AC", refused.stdout.decode("utf-8"))
        self.assertEqual(run(["--steps"]).returncode, 2)
        self.assertEqual(run(["--fraction", "12", "AB=3"]).returncode, 2)
        sixty_fourths = json_lines(run(["--json", "--fraction", "64", "AB=3", "AC=4", "BC=5"]).stdout)[0]
        self.assertEqual(sixty_fourths["triangles"][0]["details"]["fraction"]["heights"]["BC"]["text"], "2' 4 51/64\"")

    def test_one_shot_refuses_a_wrong_argument_in_one_line_naming_it(self):
        cases = [  # the arguments, and the one the error names
            (["XY=3"], "XY=3"),
            (["AB=3", "ab=4"], "ab=4"),
            (["AB=1,2,3"], "AB=1,2,3"),
            (["AB=x"], "AB=x"),
            (["AB=3", "AC=4", "BC=5", "ACB=30"], "ACB=30"),
            (["AB=\xff"], "AB=\xff"),
            (["=5"], "=5"),
            (["AB=3", "--transcript", "log"], "--transcript"),
        ]
        for arguments, named in cases:
            with self.subTest(arguments=arguments):
                result = run(arguments)
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                error = result.stderr.decode("utf-8", "replace")
                self.assertEqual(error.count("\n"), 1, error)
                self.assertTrue(error.startswith("solvance: "), error)
                self.assertIn(named, error)

if __name__ == "__main__":
    unittest.main(verbosity=2)
