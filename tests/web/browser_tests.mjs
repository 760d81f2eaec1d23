// Runs the page tests (page.test.mjs) with node --test against build-web/, or
// reports them skipped (status 77) when chromium, the npm packages or the web
// build are missing.
//
// node browser_tests.mjs BUILD_WEB EXPECTED_SCREEN

import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { requireFiles, skip } from './support.mjs';

const [buildFolder, expectedScreen] = process.argv.slice(2);
const chromium = process.env.SOLVANCE_CHROMIUM ?? '/usr/bin/chromium';
requireFiles([chromium], 'apt-get install chromium');
try {
  await import('puppeteer-core');
} catch {
  skip('puppeteer-core is not installed (npm ci --prefix tests/web)');
}
requireFiles(['page/index.html', 'page/solvance.js', 'page/solvance.wasm', 'single/solvance.html']
  .map((file) => path.join(buildFolder, file)), 'cmake --workflow --preset web builds it');
requireFiles([expectedScreen], 'the test preset builds it');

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
