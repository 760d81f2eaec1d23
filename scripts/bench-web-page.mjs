// The page's timings in headless chromium, for scripts/bench-web:
//
//   first prompt   a fresh chromium (new profile, empty cache) per run, once
//                  it has settled (see browserSettlingMs); the time from the
//                  start of navigation to the moment the page shows the first
//                  prompt and takes keys (data-first-prompt-ms: the opening
//                  screen is in the DOM and the keyboard handled);
//                  and to the first contentful paint, which shows it, since
//                  page.js draws the opening screen before the first frame
//                  (a run where it did not is counted apart)
//   program        in the same runs, to the moment the program itself first
//                  waits for a key (data-program-ms), having taken over the
//                  opening screen
//   blank page     the same for a page of one word, to the end of its
//                  DOMContentLoaded and to the painting of its word, in fresh
//                  browsers taken turn about with the others: what any page
//                  costs at that moment, since the machine's speed drifts
//                  with its load
//   Enter          in one page, a line and Enter per prompt over many passes;
//                  the time from the Enter keydown to the next prompt shown
//                  (data-answer-ms: the program has solved, reported, and the
//                  new frame is in the DOM; painting follows at the next frame)
//
// The page itself keeps no times: recordTimings, run in each page before its
// own scripts, writes them into body[data-*] as it sees body[data-state]
// change, which page.js sets as the program goes.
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

/// Run in the page before its own scripts: records in body[data-*], in
/// milliseconds from navigation, when the page first showed its prompt taking
/// keys (data-first-prompt-ms: state "starting", the opening screen drawn, or
/// straight "waiting"), when the program first waited for a key
/// (data-program-ms), and the time from the last Enter pressed to the next
/// wait (data-answer-ms). A mutation is seen once the script that made it
/// has run, before the browser goes on to anything else.
function recordTimings() {
  let enterPressedAt = null;
  addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      enterPressedAt = performance.now();
    }
  }, true);
  new MutationObserver(() => {
    const now = performance.now();
    const { dataset } = document.body;
    if (!['starting', 'waiting'].includes(dataset.state)) {
      return;
    }
    dataset.firstPromptMs ??= now.toFixed(1);
    if (dataset.state === 'waiting') {
      dataset.programMs ??= now.toFixed(1);
      if (enterPressedAt !== null) {
        dataset.answerMs = (now - enterPressedAt).toFixed(3);
        enterPressedAt = null;
      }
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-state'] });
}

/// A new tab of `browser` whose pages record their timings.
async function timedPage(browser, page) {
  const timed = page ?? await browser.newPage();
  await timed.evaluateOnNewDocument(recordTimings);
  return timed;
}

// A fresh chromium goes on starting for a while after it answers: it loads
// its own new-tab page in a renderer of its own, which on a small machine
// takes the processor from whatever page loads beside it. The page is timed
// in the browser's first tab once that is over, as a person's page would be.
const browserSettlingMs = 500;

/// A page loaded in a fresh chromium, timed in milliseconds from navigation:
/// `driven`, as this script sees it, from asking for the page until it finds
/// `ready`; once `loaded` holds too, what the page recorded in body[data-*]
/// (`recorded`), and `painted`, its first contentful paint.
async function freshLoad(url, ready, loaded = ready) {
  const chromium = await launchChromium();
  try {
    const [first] = await chromium.browser.pages();
    const page = await timedPage(chromium.browser, first);
    await new Promise((resolve) => { setTimeout(resolve, browserSettlingMs); });
    // Not waiting for the navigation: the first prompt shows before the
    // program's script has run, and so before DOMContentLoaded.
    const asked = performance.now();
    const navigation = page.goto(url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(ready, { timeout: 30000, polling: 'mutation' });
    const driven = performance.now() - asked;
    await navigation;
    await page.waitForFunction(loaded, { timeout: 30000, polling: 'mutation' });
    const recorded = await page.$eval('body', (body) => Object.fromEntries(
      Object.entries(body.dataset).map(([name, value]) => [name, Number(value)])));
    // The first paint may follow the moment the page is ready.
    const painted = await page.waitForFunction(() => performance.getEntriesByType('paint')
      .find((entry) => entry.name === 'first-contentful-paint')?.startTime, { timeout: 30000 })
      .then((handle) => handle.jsonValue());
    return { driven, recorded, painted };
  } finally {
    await chromium.close();
  }
}

const blankFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'solvance-blank-page-'));
fs.writeFileSync(path.join(blankFolder, 'index.html'), '<!doctype html><title>blank</title><body>' +
  '<p>blank</p><script>addEventListener("DOMContentLoaded", () => { ' +
  'document.body.dataset.loadedMs = performance.now().toFixed(1); });</script>');
const server = await serveFolder(buildFolder);
const blankServer = await serveFolder(blankFolder);
try {
  const pages = [];
  const blanks = [];
  for (let run = 0; run < Number(runArgument); ++run) {
    pages.push(await freshLoad(server.url, () => document.body.dataset.firstPromptMs !== undefined,
      () => document.body.dataset.programMs !== undefined));
    blanks.push(await freshLoad(blankServer.url,
      () => document.body.dataset.loadedMs !== undefined));
  }

  const chromium = await launchChromium();
  const page = await timedPage(chromium.browser);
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

  const ms = (value) => (Number.isFinite(value) ? `${value.toFixed(value < 10 ? 2 : 0)} ms` : '-');
  const spread = (times) => `${ms(median(times)).padStart(7)}   fastest ` +
    `${ms(Math.min(...times)).padStart(7)}, slowest ${ms(Math.max(...times)).padStart(7)}`;
  const blankTimes = (time, name) => {
    console.log(`${name.padEnd(34)} ${spread(blanks.map(time))}`);
  };
  // Each run's page against the blank page loaded just after it, so that the
  // machine's drift between runs cancels out.
  const report = (name, time, blankTime, target = '') => {
    const times = pages.map(time);
    const ratios = times.map((value, run) => value / blankTime(blanks[run]));
    console.log(`${name.padEnd(34)} ${spread(times)};  / blank page ${median(ratios).toFixed(2)}${target}`);
  };
  console.log(`fresh browsers, ${pages.length} runs, medians:`);
  blankTimes((blank) => blank.recorded.loadedMs, 'blank page loaded');
  report('first prompt shown, taking keys', (load) => load.recorded.firstPromptMs,
    (blank) => blank.recorded.loadedMs, '   (target 1.6 or less)');
  report('program waiting for a key', (load) => load.recorded.programMs,
    (blank) => blank.recorded.loadedMs);
  blankTimes((blank) => blank.painted, 'blank page\'s word painted');
  report('first prompt painted', (load) => load.painted, (blank) => blank.painted);
  const paintedBefore = pages.filter((load) => load.recorded.firstPromptMs > load.painted).length;
  if (paintedBefore > 0) {
    console.log(`  (in ${paintedBefore} runs the page was first painted before its prompt)`);
  }
  // What a script that opens the page and waits for its prompt sees,
  // overheads of driving the browser included.
  blankTimes((blank) => blank.driven, 'blank page, as the driver sees it');
  report('first prompt, as the driver sees it', (load) => load.driven, (blank) => blank.driven);
  console.log(`Enter to the next prompt (median of ${answers.length})         ${ms(median(answers))}` +
    `   (90th percentile ${ms(percentile(answers, 0.9))}, slowest ${ms(Math.max(...answers))})`);
  console.log(`JavaScript heap after ${passArgument} passes                    ${(memory / 1048576).toFixed(1)} MiB`);
} finally {
  await server.close();
  await blankServer.close();
  fs.rmSync(blankFolder, { recursive: true, force: true });
}
