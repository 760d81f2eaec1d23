// Headless chromium for the page tests and the benchmark: Debian's
// /usr/bin/chromium driven through puppeteer-core (no browser download), with
// a fresh profile each launch, and the page's own state read back.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

export const chromiumPath = process.env.SOLVANCE_CHROMIUM ?? '/usr/bin/chromium';

// As root chromium needs --no-sandbox; the rest keeps a test run quiet and
// off the network.
const chromiumArguments = [
  '--no-sandbox',
  '--disable-dev-shm-usage',
  '--disable-gpu',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

/// Starts chromium headless (--headless=new) on a new profile; resolves to
/// { browser, close() }, close removing the profile too.
export async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'solvance-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    userDataDir: profile,
    args: chromiumArguments,
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

/// Resolves once the program waits for a key with nothing left to take.
export async function untilWaiting(page) {
  await page.waitForFunction(() => document.body.dataset.state === 'waiting', { timeout: 15000 });
}

/// The window's rows as the page shows them, each without trailing blanks and
/// ended by a line break: the form in which expected_screen prints them.
export async function screenText(page) {
  const text = await page.$eval('#screen', (screen) => screen.textContent);
  return text.split('\n').map((row) => `${row.trimEnd()}\n`).join('');
}

/// Types each line and Enter, waiting for the next prompt after each unless
/// `waiting` is false.
export async function typeLines(page, lines, { waiting = true } = {}) {
  for (const line of lines) {
    if (line !== '') {
      await page.keyboard.type(line);
    }
    await page.keyboard.press('Enter');
    if (waiting) {
      await untilWaiting(page);
    }
  }
}
