// Random sessions through the native program and another build: the web
// build's stream program under node, the Windows program under Wine, the
// ARM64 program under qemu, or the native program itself with the processor's
// fused multiply-adds hidden from glibc. Every line of the two transcripts
// must be equal; with --json, every byte of their JSON Lines, so every double.
//
// node random_sessions.mjs [--json] [--masked] NATIVE_SOLVANCE OTHER_SOLVANCE [PASSES] [SEED]
//
// OTHER_SOLVANCE is solvance-node.js, solvance.exe or any Linux program
// (support.mjs's startOf says how each is started); --masked runs it with
// GLIBC_TUNABLES turning off glibc's AVX2 and FMA variants, which a program
// that computes its trigonometry itself must not notice. The same seed gives
// the same session, and fewer passes its beginning: the --json tests take its
// first 20,000 passes (61 MB of JSON with the steps, 1.2 million numbers), the
// transcripts all 200,000.
//
// A pass gives three sides, two sides and the angle between them, two sides and
// another angle (no, one or two triangles), one side and two angles, or too
// little, in the input forms a person uses (feet and inches, degrees and
// minutes, decimals, blanks), now and then after a line that value entry
// refuses.

import { differingLines, requireFiles, run, runBuild, startOf } from './support.mjs';

const flags = process.argv.slice(2).filter((argument) => argument.startsWith('--'));
const [nativeProgram, nodeProgram, passArgument = '200000', seedArgument = '1306'] =
  process.argv.slice(2).filter((argument) => !argument.startsWith('--'));
const json = flags.includes('--json');
const masked = flags.includes('--masked');
requireFiles([nativeProgram, nodeProgram],
  'the test preset builds the first, the web, windows or arm64 preset the second');
const { name: buildName } = startOf(nodeProgram);
const name = masked ? 'masked' : buildName;
const programArguments = json ? ['--json'] : [];
const genericLibm = { ...process.env, GLIBC_TUNABLES: 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4' };
const passes = Number(passArgument);
const seed = Number(seedArgument);

// mulberry32: small, fast and the same in every JavaScript engine.
function randomNumbers(start) {
  let state = start >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const random = randomNumbers(seed);
const below = (limit) => Math.floor(random() * limit);
const chance = (probability) => random() < probability;
const pick = (choices) => choices[below(choices.length)];

/// A number as typed: whole, or with 1 to 4 decimals; `whole` below `limit`.
function number(limit) {
  const whole = String(below(limit));
  return chance(0.4) ? `${whole}.${String(below(10000)).padStart(4, '0').slice(0, 1 + below(4))}` : whole;
}

function withBlanks(text) {
  return chance(0.05) ? ` ${text} ` : text;
}

function side(scale) {
  const feet = scale === undefined ? number(pick([10, 100, 1000, 100000])) : String(scale);
  return withBlanks(chance(0.5) ? `${feet},${number(chance(0.9) ? 12 : 100)}` : feet);
}

function angle() {
  const degrees = number(pick([90, 180, 180, 400]));
  return withBlanks(chance(0.5) ? `${degrees},${number(60)}` : degrees);
}

const malformed = ['abc', '1,2,3', '123456', '1..5', '-5', '1,12345', '12,6x', '1 2', '.', ',', '9,.'];

/// One pass: the lines typed at its prompts, as far as the dialogue asks.
function pass() {
  const kind = random();
  if (kind < 0.3) {
    // Three sides, usually a proper triangle.
    const a = 1 + below(pick([20, 500, 90000]));
    const b = 1 + below(pick([20, 500, 90000]));
    const c = chance(0.85) ? Math.abs(a - b) + 1 + below(Math.max(1, a + b - Math.abs(a - b) - 1)) : below(100000);
    return [side(a), side(b), side(c)];
  }
  if (kind < 0.45) {
    return [side(), side(), '', angle()];  // two sides and the angle between them
  }
  if (kind < 0.65) {
    return [side(), side(), '', '', angle()];  // two sides and another angle
  }
  if (kind < 0.75) {
    return ['', side(), '', angle(), angle()];  // one side and two angles
  }
  if (kind < 0.85) {
    return [side(), '', side(), angle()];  // two sides and the angle ABC, opposite AC
  }
  if (kind < 0.93) {
    return ['', '', side(), '', angle(), ''];  // too little
  }
  return ['', '', ''];  // no side
}

const lines = [];
for (let i = 0; i < passes; ++i) {
  for (const line of pass()) {
    if (chance(0.02)) {
      lines.push(pick(malformed));
    }
    lines.push(line);
  }
}
lines.push('x');
const session = Buffer.from(`${lines.join('\n')}\n`, 'latin1');

/// How many numbers the JSON Lines hold.
function numbersIn(jsonLines) {
  let numbers = 0;
  const count = (value) => {
    if (typeof value === 'number') {
      ++numbers;
    } else if (value !== null && typeof value === 'object') {
      Object.values(value).forEach(count);
    }
  };
  for (const line of jsonLines.toString('utf8').split('\n')) {
    if (line !== '') {
      count(JSON.parse(line));
    }
  }
  return numbers;
}

const started = Date.now();
const native = run(nativeProgram, programArguments, session);
const nativeMs = Date.now() - started;
const other = masked ? run(nativeProgram, programArguments, session, genericLibm)
  : runBuild(nodeProgram, programArguments, session);
const otherMs = Date.now() - started - nativeMs;

/// Where two JSON values differ, as `path: native A, other B` (the first few).
function differingValues(expected, actual, path = '', found = []) {
  if (found.length >= 3) {
    return found;
  }
  if (expected !== null && actual !== null && typeof expected === 'object' &&
      typeof actual === 'object') {
    for (const key of new Set([...Object.keys(expected), ...Object.keys(actual)])) {
      differingValues(expected[key], actual[key], `${path}.${key}`, found);
    }
  } else if (JSON.stringify(expected) !== JSON.stringify(actual)) {
    found.push(`${path}: native ${JSON.stringify(expected)}, ${name} ${JSON.stringify(actual)}`);
  }
  return found;
}

let { count, lines: compared, examples } = differingLines(native, other, 5, name);
if (json) {
  // A whole line of JSON says little; the numbers that differ in it say what.
  const nativeLines = native.toString('utf8').split('\n');
  const otherLines = other.toString('utf8').split('\n');
  examples = [];
  for (let i = 0; i < compared && examples.length < 5; ++i) {
    if (nativeLines[i] !== otherLines[i]) {
      const values = nativeLines[i] && otherLines[i]
        ? differingValues(JSON.parse(nativeLines[i]), JSON.parse(otherLines[i]))
        : [`native ${JSON.stringify(nativeLines[i])}, ${name} ${JSON.stringify(otherLines[i])}`];
      examples.push(`line ${i + 1}: ${values.join('; ')}`);
    }
  }
}
const what = json ? `JSON lines (${native.length} bytes, ${numbersIn(native)} numbers)` : 'transcript lines';
console.log(`${passes} passes (seed ${seed}), ${lines.length} lines typed, ${compared} ` +
  `${what} compared: ${count} differ, ${native.equals(other) ? 'the same bytes' : 'different bytes'} ` +
  `(native ${nativeMs} ms, ${name} ${otherMs} ms)`);
for (const example of examples) {
  console.log(example);
}
process.exitCode = native.equals(other) ? 0 : 1;
