#!/usr/bin/env python3
"""Compares two programs' JSON Lines for the same session: the same objects,
keys, strings and report lines, and the same numbers but for their last bits.

The native program on x86-64 takes glibc's variants of sin, cos and atan that
use fused multiply-adds where the processor has them; the Windows and web
builds compile glibc's plain code, whose result now and then differs in the
last bit, and a formula carries that on by a few units in the last place.
The printed reports are the same; the exact doubles may not be.

Usage: same_json_lines.py EXPECTED ACTUAL
"""

import json
import math
import sys

LAST_BITS = 4  # units in the last place that a number may be off


def compare(expected, actual, path, counts):
    if isinstance(expected, float) or isinstance(actual, float):
        counts["numbers"] += 1
        if expected != actual:
            counts["differ"] += 1
            off = abs(expected - actual) / math.ulp(expected)
            if not off <= LAST_BITS:
                raise AssertionError(f"{path}: {actual!r} for {expected!r}, {off:.0f} units off")
        return
    if type(expected) is not type(actual):
        raise AssertionError(f"{path}: {actual!r} for {expected!r}")
    if isinstance(expected, dict):
        if list(expected) != list(actual):
            raise AssertionError(f"{path}: keys {list(actual)} for {list(expected)}")
        for key in expected:
            compare(expected[key], actual[key], f"{path}.{key}", counts)
    elif isinstance(expected, list):
        if len(expected) != len(actual):
            raise AssertionError(f"{path}: {len(actual)} items for {len(expected)}")
        for index, (left, right) in enumerate(zip(expected, actual)):
            compare(left, right, f"{path}[{index}]", counts)
    elif expected != actual:
        raise AssertionError(f"{path}: {actual!r} for {expected!r}")


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        expected = file.read().splitlines()
    with open(sys.argv[2], encoding="utf-8") as file:
        actual = file.read().splitlines()
    if len(expected) != len(actual):
        sys.exit(f"{len(actual)} lines for {len(expected)}")
    counts = {"numbers": 0, "differ": 0}
    try:
        for number, (left, right) in enumerate(zip(expected, actual), start=1):
            compare(json.loads(left), json.loads(right), f"line {number}", counts)
    except AssertionError as error:
        sys.exit(str(error))
    print(f"{len(expected)} lines the same; {counts['differ']} of {counts['numbers']} numbers "
          f"differ in their last bits")


if __name__ == "__main__":
    main()
