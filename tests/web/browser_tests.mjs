// Runs the page tests (page.test.mjs) with node --test against build-web/, or
// reports them skipped (status 77) when chromium or the web build is missing,
// or npm, without which the test build cannot install their packages.
//
// node browser_tests.mjs BUILD_WEB EXPECTED_SCREEN

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { requireFiles, skip } from './support.mjs';

const [buildFolder, expectedScreen] = process.argv.slice(2);
const chromium = process.env.SOLVANCE_CHROMIUM ?? '/usr/bin/chromium';
requireFiles([chromium], 'apt-get install chromium');
requireFiles(['page/index.html', 'page/solvance.js', 'page/solvance.wasm', 'single/solvance.html']
  .map((file) => path.join(buildFolder, file)), 'the web build was not made; WebBuild says why');
requireFiles([expectedScreen], 'the test preset builds it');
try {
  await import('puppeteer-core');
} catch {
  if (spawnSync('npm', ['--version']).error) {
    skip('npm is not installed, so nothing installed the page tests\' packages (apt-get install npm)');
  }
  fs.writeSync(2, 'puppeteer-core is missing, though npm is installed: the test build installs it ' +
    '(npm ci --prefix tests/web --ignore-scripts)\n');
  process.exit(1);
}

const tests = path.join(path.dirname(fileURLToPath(import.meta.url)), 'page.test.mjs');
const result = spawnSync(process.execPath, ['--test', '--test-reporter=tap', tests], {
  stdio: 'inherit',
  env: {
    ...process.env,
    SOLVANCE_WEB_BUILD: path.resolve(buildFolder),
    SOLVANCE_EXPECTED_SCREEN: expectedScreen,
    SOLVANCE_CHROMIUM: chromium,
  },
});
process.exitCode = result.status ?? 1;
