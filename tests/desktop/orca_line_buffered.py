#!/usr/bin/python3
"""Runs Orca with its debug file written line by line, so that a test can
read what Orca says while it runs: Orca itself writes the file in blocks,
and the last thing it said would wait in its buffer.

Usage: orca_line_buffered.py ORCA_ARGUMENTS...   (as for orca, --debug-file among them)
"""

import builtins
import runpy
import sys

debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open


def open_line_buffered(file, mode="r", *arguments, **keywords):
    if file == debug_file and "w" in mode:
        return plain_open(file, mode, buffering=1)
    return plain_open(file, mode, *arguments, **keywords)


builtins.open = open_line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
