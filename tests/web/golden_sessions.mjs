// Every golden session (tests/sessions/*) through the web build's stream
// program under node, or the Windows program under Wine: the transcript must
// equal the golden one byte for byte.
//
// node golden_sessions.mjs SESSIONS_FOLDER SOLVANCE_NODE_JS|SOLVANCE_EXE

import fs from 'node:fs';
import path from 'node:path';

import { requireFiles, runBuild, startOf } from './support.mjs';

const [sessionsFolder, nodeProgram] = process.argv.slice(2);
requireFiles([nodeProgram], 'cmake --workflow --preset web or windows builds it');
const { where } = startOf(nodeProgram);

let failures = 0;
const sessions = fs.readdirSync(sessionsFolder).sort();
for (const session of sessions) {
  const folder = path.join(sessionsFolder, session);
  const transcript = runBuild(nodeProgram, [], fs.readFileSync(path.join(folder, 'input')));
  const expected = fs.readFileSync(path.join(folder, 'expected'));
  const same = transcript.equals(expected);
  console.log(`${same ? 'same' : 'DIFFERENT'}  ${session}`);
  if (!same) {
    ++failures;
    console.log(`  expected:\n${expected}\n  ${where}:\n${transcript}`);
  }
}
console.log(`${sessions.length - failures} of ${sessions.length} golden sessions equal ${where}`);
process.exitCode = failures === 0 && sessions.length > 0 ? 0 : 1;
