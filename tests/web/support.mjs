// What the web, Windows and ARM64 tests share: skipping when a tool is
// missing, running a program on some input, and comparing two transcripts
// line by line.

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

/// The exit status that ctest reports as a skipped test (SKIP_RETURN_CODE).
export const skippedStatus = 77;

/// Ends the process as a skipped test, saying why (written at once: an exit
/// does not wait for console output still on its way).
export function skip(reason) {
  fs.writeSync(1, `skipped: ${reason}\n`);
  process.exit(skippedStatus);
}

/// Skips the test unless every path exists; `what` says what would make it.
export function requireFiles(paths, what) {
  const missing = paths.filter((path) => !fs.existsSync(path));
  if (missing.length > 0) {
    skip(`${missing.join(', ')} missing (${what})`);
  }
}

/// Debian's wine64 keeps its loader outside the PATH.
const wineLoader = process.env.SOLVANCE_WINE_LOADER ?? '/usr/lib/wine/wine64';

/// Debian's qemu-user runs an ARM64 program here, with the cross toolchain's
/// loader and C library (cmake/aarch64_linux_toolchain.cmake says why both).
const qemuAarch64 = (process.env.SOLVANCE_QEMU_AARCH64 ??
  'qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH=/usr/aarch64-linux-gnu/lib').split(' ');

/// What an ELF file is built for, from its header's e_machine: 'aarch64',
/// 'x86_64', another number as text, or undefined for a file that is no ELF.
function elfMachine(program) {
  const header = Buffer.alloc(20);
  const file = fs.openSync(program, 'r');
  try {
    fs.readSync(file, header, 0, header.length, 0);
  } finally {
    fs.closeSync(file);
  }
  if (header.toString('latin1', 0, 4) !== '\x7fELF') {
    return undefined;
  }
  const machine = header.readUInt16LE(18);
  return { 0x3e: 'x86_64', 0xb7: 'aarch64' }[machine] ?? String(machine);
}

/// Whether `command` can be started from the PATH.
function onPath(command) {
  return spawnSync('sh', ['-c', `command -v "$1"`, 'sh', command], { stdio: 'ignore' }).status === 0;
}

/// How to start the build under test, `program`, with `args`: a JavaScript
/// file (the web build) under this node; a Windows program (.exe) under Wine,
/// in the prefix that SOLVANCE_WINE_PREFIX names; an ARM64 program under
/// qemu-aarch64 where this machine is not one; any other program as it is.
/// Skips the test where Wine or qemu is missing. `where` names the place in
/// messages, `name` the build.
export function startOf(program, args = []) {
  if (program.endsWith('.exe')) {
    if (!fs.existsSync(wineLoader)) {
      skip(`Wine is missing (${wineLoader}; apt-get install wine64)`);
    }
    // Wine's menu builder would write desktop entries into the user's home.
    const env = { ...process.env, WINEDEBUG: '-all', WINEDLLOVERRIDES: 'winemenubuilder.exe=d;mscoree=d;mshtml=d' };
    if (process.env.SOLVANCE_WINE_PREFIX) {
      env.WINEPREFIX = process.env.SOLVANCE_WINE_PREFIX;
    }
    return { command: wineLoader, args: [program, ...args], env, where: 'under Wine', name: 'windows' };
  }
  if (program.endsWith('.js')) {
    return { command: process.execPath, args: [program, ...args], env: process.env, where: 'under node',
      name: 'web' };
  }
  if (elfMachine(program) === 'aarch64' && os.arch() !== 'arm64') {
    const [emulator, ...emulatorArgs] = qemuAarch64;
    if (!onPath(emulator)) {
      skip(`${emulator} is missing (apt-get install qemu-user)`);
    }
    return { command: emulator, args: [...emulatorArgs, program, ...args], env: process.env,
      where: 'under qemu', name: 'arm64' };
  }
  return { command: program, args, env: process.env, where: 'natively', name: 'native' };
}

/// Runs the build under test (startOf) with `input`; returns its standard output.
export function runBuild(program, args, input) {
  const start = startOf(program, args);
  return run(start.command, start.args, input, start.env);
}

/// Runs `command` with `input` on standard input; returns its standard output
/// as bytes. Both are files, as in `program < input > output`: node's pipes
/// to a child process would not block. Throws unless it ends with status 0.
export function run(command, args, input, env = process.env) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'solvance-web-test-'));
  const inputPath = path.join(folder, 'input');
  const outputPath = path.join(folder, 'output');
  try {
    fs.writeFileSync(inputPath, input ?? '');
    const inputFile = fs.openSync(inputPath, 'r');
    const outputFile = fs.openSync(outputPath, 'w');
    const result = spawnSync(command, args, { stdio: [inputFile, outputFile, 'pipe'], env });
    fs.closeSync(inputFile);
    fs.closeSync(outputFile);
    if (result.error) {
      throw result.error;
    }
    if (result.status !== 0) {
      throw new Error(`${command} ${args.join(' ')} ended with status ${result.status}: ` +
        result.stderr.toString());
    }
    return fs.readFileSync(outputPath);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

/// The lines of two transcripts that differ: { count, lines, examples }, the
/// examples being the first few differences, with their line numbers and
/// `actualName` for the second.
export function differingLines(expected, actual, exampleCount = 5, actualName = 'web') {
  const expectedLines = expected.toString('latin1').split('\n');
  const actualLines = actual.toString('latin1').split('\n');
  const lines = Math.max(expectedLines.length, actualLines.length);
  const examples = [];
  let count = 0;
  for (let i = 0; i < lines; ++i) {
    if (expectedLines[i] !== actualLines[i]) {
      ++count;
      if (examples.length < exampleCount) {
        examples.push(`line ${i + 1}:\n  native: ${JSON.stringify(expectedLines[i])}\n` +
          `  ${`${actualName}:`.padEnd(8)}${JSON.stringify(actualLines[i])}`);
      }
    }
  }
  return { count, lines, examples };
}
