#!/usr/bin/env python3
"""What scripts/readme-commands takes from a README for a command, and how it
means to run each: on a small README that holds every kind of line it must
tell apart, then on the repository's own README, whose commands CI runs.

Usage: readme_commands_test.py SOURCE_FOLDER
"""

import importlib.machinery
import importlib.util
import pathlib
import sys
import unittest

SOURCE = pathlib.Path(sys.argv.pop(1)).resolve()
loader = importlib.machinery.SourceFileLoader("readme_commands", str(SOURCE / "scripts" / "readme-commands"))
module_spec = importlib.util.spec_from_loader(loader.name, loader)
readme_commands = importlib.util.module_from_spec(module_spec)
loader.exec_module(readme_commands)

FIXTURE = """\
# A README

Prose with `inline --code` is no command.

```sh
cmake --workflow --preset default && ./build/solvance   # a comment after it
# a comment line
printf '3\\n4\\n' | ./build/solvance --json \\
  | jq .type

python3 -m http.server -d build-web/page
sudo cmake --install build
cmake --workflow --preset test
```

```console
$ ./build/solvance AB=3 AC=4 BC=5
 Side AB =       3',   0.00"      3.0000
 Area =          6 sq ft,   0.00 sq in         6.0000
$ echo '# not a comment'
# not a comment
```

```text
$ shown, never run
```

```
plain block, never run
```
"""

CI_SCRIPT = "cmake --workflow --preset test </dev/null\n"


class CommandsIn(unittest.TestCase):
    def test_takes_sh_lines_and_console_prompts_with_their_output(self):
        commands = readme_commands.commands_in(FIXTURE)
        found = [(command.line, command.text, command.expected) for command in commands]
        self.assertEqual(found, [
            (6, "cmake --workflow --preset default && ./build/solvance   # a comment after it", None),
            (8, "printf '3\\n4\\n' | ./build/solvance --json | jq .type", None),
            (11, "python3 -m http.server -d build-web/page", None),
            (12, "sudo cmake --install build", None),
            (13, "cmake --workflow --preset test", None),
            (17, "./build/solvance AB=3 AC=4 BC=5",
             [" Side AB =       3',   0.00\"      3.0000",
              " Area =          6 sq ft,   0.00 sq in         6.0000"]),
            (20, "echo '# not a comment'", ["# not a comment"]),
        ])

    def test_runs_each_its_own_way(self):
        ways = [readme_commands.way_of(command, CI_SCRIPT)[0]
                for command in readme_commands.commands_in(FIXTURE)]
        self.assertEqual(ways, ["run", "run", "server", "install", "ci", "run", "run"])

    def test_a_command_left_to_ci_must_be_in_ci(self):
        command = readme_commands.Command("cmake --workflow --preset asan", 1)
        self.assertEqual(readme_commands.way_of(command, CI_SCRIPT)[0], "missing")

    def test_a_comment_ends_where_bash_ends_it(self):
        cases = [
            ("make # build", "make"),
            ("echo '# kept' # dropped", "echo '# kept'"),
            ('echo "a # b"', 'echo "a # b"'),
            ("echo a#b", "echo a#b"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(readme_commands.without_comment(text), expected)


class TheRepositorysReadme(unittest.TestCase):
    def test_has_commands_and_ci_runs_those_left_to_it(self):
        readme = (SOURCE / "README.md").read_text(encoding="utf-8")
        ci_script = (SOURCE / ".ci" / "run").read_text(encoding="utf-8")
        commands = readme_commands.commands_in(readme)
        self.assertGreater(len(commands), 0)
        missing = [command.text for command in commands
                   if readme_commands.way_of(command, ci_script)[0] == "missing"]
        self.assertEqual(missing, [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
