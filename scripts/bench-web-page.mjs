// The page's timings in headless chromium, for scripts/bench-web:
//
//   first prompt   a fresh chromium (new profile, empty cache) per run, once
//                  it has settled (see browserSettlingMs); the
//                  time from the start of navigation to the moment the page
//                  shows the first prompt (page.js's data-first-prompt-ms,
//                  performance.now() when the program first waits for a key)
//   blank page     the same for a page of a few bytes, to the end of its
//                  DOMContentLoaded, in fresh browsers taken turn about with
//                  the others: what any page costs at that moment, since the
//                  machine's speed drifts with its load
//   Enter          in one page, a line and Enter per prompt over many passes;
//                  the time from the Enter keydown to the next prompt shown
//                  (data-answer-ms: the program has solved, reported, and the
//                  new frame is in the DOM; painting follows at the next frame)
//
// node scripts/bench-web-page.mjs BUILD_WEB FIRST_PROMPT_RUNS PASSES

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, untilWaiting } from '../tests/web/browser_session.mjs';
import { serveFolder } from '../tests/web/static_server.mjs';

const [buildFolder, runArgument = '21', passArgument = '100'] = process.argv.slice(2);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, fraction) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * fraction))];
}

// A fresh chromium goes on starting for a while after it answers: it loads
// its own new-tab page in a renderer of its own, which on a small machine
// takes the processor from whatever page loads beside it. The page is timed
// in the browser's first tab once that is over, as a person's page would be.
const browserSettlingMs = 500;

/// Milliseconds from navigation in a fresh chromium until `ready` holds:
/// `inPage` as the page itself records it in body[data-<key>], `driven` as
/// this script sees it, from asking for the page until it finds `ready`.
async function freshLoad(url, ready, key) {
  const chromium = await launchChromium();
  try {
    const [page = await chromium.browser.newPage()] = await chromium.browser.pages();
    await new Promise((resolve) => { setTimeout(resolve, browserSettlingMs); });
    const asked = performance.now();
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(ready, { timeout: 30000, polling: 'mutation' });
    const driven = performance.now() - asked;
    return { inPage: Number(await page.$eval('body', (body, name) => body.dataset[name], key)), driven };
  } finally {
    await chromium.close();
  }
}

const blankFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'solvance-blank-page-'));
fs.writeFileSync(path.join(blankFolder, 'index.html'), '<!doctype html><title>blank</title><body>' +
  '<script>addEventListener("DOMContentLoaded", () => { document.body.dataset.loadedMs = ' +
  'performance.now().toFixed(1); });</script>');
const server = await serveFolder(buildFolder);
const blankServer = await serveFolder(blankFolder);
try {
  const firstPrompts = [];
  const blankPages = [];
  const drivenPrompts = [];
  const drivenBlanks = [];
  for (let run = 0; run < Number(runArgument); ++run) {
    const prompt = await freshLoad(server.url,
      () => document.body.dataset.state === 'waiting', 'firstPromptMs');
    const blank = await freshLoad(blankServer.url,
      () => document.body.dataset.loadedMs !== undefined, 'loadedMs');
    firstPrompts.push(prompt.inPage);
    blankPages.push(blank.inPage);
    drivenPrompts.push(prompt.driven);
    drivenBlanks.push(blank.driven);
  }

  const chromium = await launchChromium();
  const page = await chromium.browser.newPage();
  await page.goto(server.url);
  await untilWaiting(page);
  const answers = [];
  const passes = [['3', '4', '5'], ['5', '8', '', '30'], ['', '10', '', '40', '60'], ['', '', '']];
  for (let pass = 0; pass < Number(passArgument); ++pass) {
    for (const line of passes[pass % passes.length]) {
      if (line !== '') {
        await page.keyboard.type(line);
      }
      await page.keyboard.press('Enter');
      await untilWaiting(page);
      answers.push(Number(await page.$eval('body', (body) => body.dataset.answerMs)));
    }
  }
  const memory = await page.evaluate(() => performance.memory?.usedJSHeapSize ?? 0);
  await chromium.close();

  const ms = (value) => `${value.toFixed(value < 10 ? 2 : 0)} ms`;
  console.log(`first prompt, fresh browser (median of ${firstPrompts.length})   ${ms(median(firstPrompts))}` +
    `   (fastest ${ms(Math.min(...firstPrompts))}, slowest ${ms(Math.max(...firstPrompts))})`);
  console.log(`blank page, fresh browser (median of ${blankPages.length})     ${ms(median(blankPages))}` +
    `   (fastest ${ms(Math.min(...blankPages))}, slowest ${ms(Math.max(...blankPages))})`);
  // Each run's first prompt against the blank page loaded just after it, so
  // that the machine's drift between runs cancels out.
  const ratios = firstPrompts.map((time, run) => time / blankPages[run]);
  console.log(`first prompt / blank page (median of ${ratios.length} runs)  ${median(ratios).toFixed(2)}` +
    '   (target 1.6 or less)');
  // The same loads timed from this script, which drives the browser: what a
  // script that opens the page and waits for its prompt sees, overheads included.
  const drivenRatios = drivenPrompts.map((time, run) => time / drivenBlanks[run]);
  console.log(`as the driving script sees them: first prompt ${ms(median(drivenPrompts))}, blank page ` +
    `${ms(median(drivenBlanks))}, ratio ${median(drivenRatios).toFixed(2)} (median of ${drivenRatios.length} runs)`);
  console.log(`Enter to the next prompt (median of ${answers.length})         ${ms(median(answers))}` +
    `   (90th percentile ${ms(percentile(answers, 0.9))}, slowest ${ms(Math.max(...answers))})`);
  console.log(`JavaScript heap after ${passArgument} passes                    ${(memory / 1048576).toFixed(1)} MiB`);
} finally {
  await server.close();
  await blankServer.close();
  fs.rmSync(blankFolder, { recursive: true, force: true });
}
