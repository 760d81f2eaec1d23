#!/usr/bin/env python3
"""Compares two programs' JSON Lines for the same session: they must be the
same bytes, every double included, since every build computes its
trigonometry with the same compiled code. Where they differ, says where: the
line and the first values that differ in it.

Usage: same_json_lines.py EXPECTED ACTUAL
"""

import json
import sys


def differences(expected, actual, path, found):
    """Appends to `found` the paths where the two decoded values differ."""
    if isinstance(expected, dict) and isinstance(actual, dict):
        for key in dict.fromkeys([*expected, *actual]):
            differences(expected.get(key), actual.get(key), f"{path}.{key}", found)
    elif isinstance(expected, list) and isinstance(actual, list) and len(expected) == len(actual):
        for index, (left, right) in enumerate(zip(expected, actual)):
            differences(left, right, f"{path}[{index}]", found)
    elif type(expected) is not type(actual) or expected != actual:
        found.append(f"{path or 'the line'}: {actual!r} for {expected!r}")


def main():
    with open(sys.argv[1], "rb") as file:
        expected = file.read()
    with open(sys.argv[2], "rb") as file:
        actual = file.read()
    expected_lines = expected.decode("utf-8").splitlines()
    actual_lines = actual.decode("utf-8").splitlines()
    if expected == actual:
        print(f"{len(expected_lines)} lines, the same bytes")
        return
    for number, (left, right) in enumerate(zip(expected_lines, actual_lines), start=1):
        if left != right:
            found = []
            differences(json.loads(left), json.loads(right), "", found)
            sys.exit(f"line {number}: " + ("; ".join(found[:5]) or "the same values, other bytes"))
    sys.exit(f"{len(actual_lines)} lines for {len(expected_lines)}")


if __name__ == "__main__":
    main()
