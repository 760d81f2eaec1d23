#!/usr/bin/env python3
"""The Windows zip as a user unpacks it: exactly the files a Windows user
needs under its top folder, and texts that Notepad shows right. The guide
and the manuals are UTF-8 with a byte order mark and CR LF line ends; the
guide covers what a Windows user asks first, and each manual is its manual
page set as text, its sections all there.

Usage: package_contents_test.py ZIP SOURCE_FOLDER
"""

import pathlib
import re
import sys
import zipfile

EXPECTED = {
    "solvance.exe",
    "solvance-window.exe",
    "Solvance guide.txt",
    "solvance manual.txt",
    "solvance-window manual.txt",
    "solvance-json.schema.json",
    "LICENSE.txt",
    "LICENSE-glibc.txt",
}

# What the guide must tell, each as a phrase it holds.
GUIDE_TOPICS = {
    "what Solvance is": "Solvance solves plane triangles",
    "how to type values": "12,6     at a side: 12 feet 6 inches",
    "the window's keys": "The window: solvance-window.exe",
    "the console's keys": "At a command prompt: solvance.exe",
    "help with /?": "solvance /?",
    "the one-shot command line": "solvance AB=12,6 BC=20 ACB=30,15",
    "where a session is saved": "solvance --transcript session.txt",
    "--json": "solvance --json < values.txt > session.jsonl",
}


def check_windows_text(name, data, failures):
    if not data.startswith(b"\xef\xbb\xbf"):
        failures.append(f"{name} has no UTF-8 byte order mark")
    if re.search(rb"(?<!\r)\n", data):
        failures.append(f"{name} has a line end without CR")
    if b"\x08" in data or b"\x1b" in data:
        failures.append(f"{name} holds overstriking or escape sequences")
    return data[3:].decode("utf-8").replace("\r\n", "\n")


def manual_sections(page):
    return re.findall(r"^\.SH +\"?([^\"\n]+)\"?$", page, re.MULTILINE)


def main():
    archive, source = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    failures = []
    with zipfile.ZipFile(archive) as package:
        files = {name for name in package.namelist() if not name.endswith("/")}
        tops = {name.split("/", 1)[0] for name in files}
        if len(tops) != 1:
            failures.append(f"the zip has {len(tops)} top folders: {sorted(tops)}")
        top = next(iter(tops))
        names = {name.split("/", 1)[1] for name in files}
        if names != EXPECTED:
            failures.append(f"the zip holds {sorted(names - EXPECTED)} it should not and "
                            f"lacks {sorted(EXPECTED - names)}")
        read = lambda name: package.read(f"{top}/{name}")
        if "Solvance guide.txt" in names:
            guide = check_windows_text("Solvance guide.txt", read("Solvance guide.txt"), failures)
            for topic, phrase in GUIDE_TOPICS.items():
                if phrase not in guide:
                    failures.append(f"the guide does not tell {topic} ({phrase!r})")
            if "@" in guide.split("\n", 1)[0]:
                failures.append(f"the guide's title is a template: {guide.splitlines()[0]}")
        for program in ("solvance", "solvance-window"):
            name = f"{program} manual.txt"
            if name in names:
                text = check_windows_text(name, read(name), failures)
                page = (source / "man" / f"{program}.1").read_text(encoding="utf-8")
                for section in manual_sections(page):
                    if not re.search(rf"^{re.escape(section)}$", text, re.MULTILINE):
                        failures.append(f"{name} lacks the section {section}")
    for failure in failures:
        print(f"FAILED: {failure}")
    if failures:
        sys.exit(1)
    print(f"{archive.name}: {len(names)} files, the guide and both manuals as Notepad shows them")


if __name__ == "__main__":
    main()
