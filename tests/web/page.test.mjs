// The page in headless chromium, typed at as a person would: what #screen
// shows must be what the in-memory window shows after the same lines
// (expected_screen), and the keys, pastes, compositions, the About box, the
// status line and the end of a session must work. Run by browser_tests.mjs,
// which sets SOLVANCE_WEB_BUILD (the build-web folder) and
// SOLVANCE_EXPECTED_SCREEN (the native helper).

import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launchChromium, screenText, typeLines, untilWaiting } from './browser_session.mjs';
import { serveFolder } from './static_server.mjs';

const buildFolder = process.env.SOLVANCE_WEB_BUILD;
// What is deployed: the page's folder, and the single file in a folder of its own.
const pageFolder = path.join(buildFolder, 'page');
const singleFolder = path.join(buildFolder, 'single');
const expectedScreenHelper = process.env.SOLVANCE_EXPECTED_SCREEN;
const sessionsFolder = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'sessions');
const shownRows = 26;

let server;
let chromium;

before(async () => {
  server = await serveFolder(pageFolder);
  chromium = await launchChromium();
});

after(async () => {
  await chromium?.close();
  await server?.close();
});

/// The screen after `lines`, from the in-memory window.
function expectedScreen(lines) {
  const result = spawnSync(expectedScreenHelper, [String(shownRows)],
    { input: lines.map((line) => `${line}\n`).join('') });
  assert.equal(result.status, 0, result.stderr.toString());
  return result.stdout.toString();
}

/// A new tab on the page, at its first prompt.
async function openPage(url = server.url, viewport = { width: 1024, height: 768 }) {
  const page = await chromium.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.setViewport(viewport);
  await page.goto(url);
  await untilWaiting(page);
  return page;
}

async function closePage(page) {
  assert.deepEqual(page.errors, [], 'no script errors on the page');
  await page.close();
}

/// The text of the row the cursor is on, up to the cursor, and the cell under it.
async function aroundCursor(page) {
  return page.$eval('#screen', (screen) => {
    const before = screen.firstChild.data;
    return { row: before.slice(before.lastIndexOf('\n') + 1), cell: screen.children[0].textContent };
  });
}

test('typed sessions show what the in-memory window shows', async () => {
  // The golden sessions' lines, up to the line that ends the program.
  for (const name of ['messages', 'prompt_count', 'two_triangles', 'second_triangle_refused',
    'malformed_line']) {
    const input = fs.readFileSync(path.join(sessionsFolder, name, 'input'), 'latin1');
    const lines = input.split('\n').slice(0, -1);
    const typed = lines.slice(0, lines.findIndex((line) => /^x$/i.test(line)));
    const page = await openPage();
    await typeLines(page, typed);
    assert.equal(await screenText(page), expectedScreen(typed), name);
    await closePage(page);
  }
});

test('the caption is the title and the colours are the window\'s', async () => {
  const page = await openPage();
  assert.equal(await page.title(), 'Enter argument values (hit Enter if unknown, enter X to exit)');
  const colours = await page.$eval('#window', (window) => {
    const style = getComputedStyle(window);
    return [style.backgroundColor, style.color];
  });
  assert.deepEqual(colours, ['rgb(0, 0, 252)', 'rgb(255, 255, 0)']);
  await closePage(page);
});

test('keys edit the line being typed', async () => {
  const page = await openPage();
  const keyboard = page.keyboard;
  // AB: 5,6 then Home, Delete, "12", End, two letters taken back again.
  await keyboard.type('5,6');
  await keyboard.press('Home');
  await keyboard.press('Delete');
  await keyboard.type('12');
  await keyboard.press('ArrowRight');
  await keyboard.press('ArrowLeft');
  assert.deepEqual(await aroundCursor(page), { row: '  Side AB (feet, inches) = 12', cell: ',' });
  await keyboard.press('End');
  await keyboard.type('xy');
  await keyboard.press('Backspace');
  await keyboard.press('Backspace');
  await keyboard.press('Enter');
  await untilWaiting(page);
  // AC: the arrows and Backspace in the middle of the line.
  await keyboard.type('49');
  await keyboard.press('ArrowLeft');
  await keyboard.press('ArrowLeft');
  await keyboard.press('Delete');
  await keyboard.press('Enter');
  await untilWaiting(page);
  assert.equal(await screenText(page), expectedScreen(['12,6', '9']));
  await closePage(page);
});

test('the browser keeps its Ctrl and Cmd keys, and the End button ends the session', async () => {
  const page = await openPage();
  await page.keyboard.type('12');
  // Find, select all, copy, bookmark, address bar, new tab, close and reload:
  // the page neither takes them nor stops the browser's own action.
  const taken = await page.evaluate(() => ['f', 'a', 'c', 'd', 'l', 't', 'w', 'r'].flatMap(
    (key) => [{ ctrlKey: true }, { metaKey: true }].map((held) => {
      const event = new KeyboardEvent('keydown', { key, ...held, bubbles: true, cancelable: true });
      document.getElementById('keyboard').dispatchEvent(event);
      return event.defaultPrevented ? `${key} ${JSON.stringify(held)}` : null;
    })).filter((key) => key !== null));
  assert.deepEqual(taken, []);
  await untilWaiting(page);
  assert.deepEqual(await aroundCursor(page), { row: '  Side AB (feet, inches) = 12', cell: ' ' });
  await page.click('#end');
  await page.waitForFunction(() => document.body.dataset.state === 'ended');
  await closePage(page);
});

/// The nodes of the page's accessibility tree, depth first.
function accessibleNodes(node) {
  return node === null ? [] : [node, ...(node.children ?? []).flatMap(accessibleNodes)];
}

/// Resolves once the page has loaded what it does after its first prompt.
async function untilLater(page) {
  await page.waitForSelector('#copy-link');
}

/// What the page has said in its live region since `listenToAnnouncements`.
async function announced(page) {
  return page.evaluate(() => window.announced);
}

async function listenToAnnouncements(page) {
  await page.$eval('#announce', (region) => {
    window.announced = [];
    new MutationObserver(() => window.announced.push(region.textContent))
      .observe(region, { childList: true, subtree: true, characterData: true });
  });
}

// The words the native tests pin (spoken_text_test.cpp) for 3, 4, 5.
const threeSidesSpoken = 'Side AB: 3 feet 0.00 inches, 3.0000 feet. ' +
  'Side AC: 4 feet 0.00 inches, 4.0000 feet. Side BC: 5 feet 0.00 inches, 5.0000 feet. ' +
  'Angle ACB: 36 degrees 52.19 minutes, 36.8699 degrees, 0.6435011 radians. ' +
  'Angle ABC: 53 degrees 7.81 minutes, 53.1301 degrees, 0.9272952 radians. ' +
  'Angle BAC: 90 degrees 0.00 minutes, 90.0000 degrees, 1.5707963 radians. ' +
  'Area: 6 square feet 0.00 square inches, 6.0000 square feet.';
const refusedSpoken = (line) => `${line} was not accepted for Side AB (feet, inches). ` +
  'Type a number of up to 5 digits, and if needed a comma and a second number of up to 4 ' +
  'digits, each with at most one decimal point, such as 12,6. Re-enter or enter X to exit.';

test('a screen reader hears the prompt, what is typed, and each outcome and refused line in words', async () => {
  const page = await openPage();
  const textbox = async () => accessibleNodes(await page.accessibility.snapshot())
    .find((node) => node.role === 'textbox');
  assert.equal((await textbox()).name, 'Side AB (feet, inches) =');
  await page.keyboard.type('3,5');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  await untilWaiting(page);
  assert.equal((await textbox()).value, '3,5');
  assert.equal(await page.$eval('#keyboard', (input) => input.selectionStart), 1);
  await page.keyboard.press('End');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Enter');
  await untilWaiting(page);
  assert.equal((await textbox()).name, 'Side AC (feet, inches) =');
  assert.equal(((await textbox()).value ?? '').trim(), '', 'nothing typed yet');
  await untilLater(page);

  // What the live region holds after each step: the accessibility tree's status.
  await listenToAnnouncements(page);
  const heard = async () => {
    const region = await page.accessibility.snapshot({ root: await page.$('#announce'),
      interestingOnly: false });
    assert.equal(region.role, 'status');
    return accessibleNodes(region).filter((node) => node.role === 'StaticText')
      .map((node) => node.name).join(' ');
  };
  await typeLines(page, ['4', '5']);
  assert.deepEqual(await announced(page), [threeSidesSpoken]);
  assert.equal(await heard(), threeSidesSpoken);
  await typeLines(page, ['abc']);
  assert.equal(await heard(), refusedSpoken('abc'));
  await typeLines(page, ['5', '8', '', '30']);
  assert.match(await heard(), /^Two triangles fit\. First triangle: Side AB: 5 feet 0\.00 inches, 5\.0000 feet\..* Second triangle: Side AB: 5 feet 0\.00 inches, 5\.0000 feet\. .*Area: 7 square feet 123\.32 square inches, 7\.8564 square feet\.$/);
  await typeLines(page, ['1', '1', '5']);
  assert.equal(await heard(), 'No triangle possible for these values!');
  // Once each, and never a mark a reader speaks as a symbol.
  const words = await announced(page);
  assert.equal(words.length, 4);
  for (const said of words) {
    assert.doesNotMatch(said, /['"\u00ba]/, said);
  }
  await closePage(page);
});

test('the About box is a dialog that takes the focus and gives it back', async () => {
  const page = await openPage();
  await page.keyboard.press('F1');
  await untilWaiting(page);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'about');
  const dialog = accessibleNodes(await page.accessibility.snapshot())
    .find((node) => node.role === 'dialog');
  assert.equal(dialog?.name, 'SOLVANCE V1.4');
  assert.equal(dialog?.modal, true);
  await page.keyboard.press('Escape');
  await untilWaiting(page);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'keyboard');
  await closePage(page);
});

// The text a copy puts on the clipboard, from a copy event on the page.
async function copiedBy(page, copy) {
  await page.evaluate(() => {
    window.copied = null;
    window.addEventListener('copy', (event) => {
      window.copied = event.clipboardData.getData('text/plain');
    }, { once: true });
  });
  await copy();
  await page.waitForFunction(() => window.copied !== null);
  return page.evaluate(() => window.copied);
}

test('Copy copies the screen through the Clipboard API or else a copy command; a selection is copied trimmed',
  async () => {
    const page = await openPage();
    await chromium.browser.defaultBrowserContext().overridePermissions(server.url,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await typeLines(page, ['3', '4', '5']);
    await page.keyboard.type('12');
    // The rows down to the last that shows anything, without their trailing
    // blanks: what the desktop window copies after the same keys.
    const screen = '\n\n\n' +
      ' Side AB =       3\',   0.00"      3.0000\n' +
      ' Side AC =       4\',   0.00"      4.0000\n' +
      ' Side BC =       5\',   0.00"      5.0000\n' +
      ' Angle ACB =    36\u00ba,  52.19\'     36.8699       0.6435011 radians\n' +
      ' Angle ABC =    53\u00ba,   7.81\'     53.1301       0.9272952 radians\n' +
      ' Angle BAC =    90\u00ba,   0.00\'     90.0000       1.5707963 radians\n' +
      ' Area =          6 sq ft,   0.00 sq in         6.0000\n' +
      '\n\n\n\n\n\n\n\n\n' +
      ' Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.\n' +
      '  Side AB (feet, inches) = 12';
    await page.evaluate(() => {
      window.copyCommands = 0;
      document.addEventListener('copy', () => { window.copyCommands += 1; });
      return navigator.clipboard.writeText('not yet copied');
    });
    await page.click('#copy');
    await page.waitForFunction(async () => await navigator.clipboard.readText() !== 'not yet copied');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), screen);
    assert.equal(await page.evaluate(() => window.copyCommands), 0, 'no copy command');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'keyboard');
    // Where the browser refuses the Clipboard API, or has none, a copy command.
    await page.evaluate(() => {
      navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
    });
    assert.equal(await copiedBy(page, () => page.click('#copy')), screen);
    await page.evaluate(() => Object.defineProperty(navigator, 'clipboard', { value: undefined }));
    assert.equal(await copiedBy(page, () => page.click('#copy')), screen);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'keyboard');
    // A selection of rows 4 and 5, padded to 80 columns on the screen.
    const selected = await copiedBy(page, () => page.evaluate(() => {
      // The text node and offset of the screen's character at `offset`.
      const at = (offset) => {
        for (const node of document.getElementById('screen').childNodes) {
          const length = node.textContent.length;
          if (offset <= length) {
            return [node.nodeType === Node.TEXT_NODE ? node : node.firstChild, offset];
          }
          offset -= length;
        }
        throw new Error(`no character ${offset}`);
      };
      const range = document.createRange();
      range.setStart(...at(3 * 81));
      range.setEnd(...at(5 * 81));
      window.getSelection().removeAllRanges();
      window.getSelection().addRange(range);
      document.dispatchEvent(new ClipboardEvent('copy',
        { clipboardData: new DataTransfer(), bubbles: true, cancelable: true }));
      window.getSelection().removeAllRanges();
    }));
    assert.equal(selected,
      ' Side AB =       3\',   0.00"      3.0000\n Side AC =       4\',   0.00"      4.0000');

    await closePage(page);
  });

test('"Save session" downloads the session\'s transcript, as --transcript writes it',
  async () => {
    const page = await openPage();
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'solvance-downloads-'));
    const devtools = await page.createCDPSession();
    await devtools.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    const input = fs.readFileSync(path.join(sessionsFolder, 'messages', 'input'), 'latin1');
    const lines = input.split('\n').slice(0, -1);
    await typeLines(page, lines.slice(0, -1));
    await page.keyboard.type(lines.at(-1));
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.state === 'ended');
    await page.click('#save');
    const saved = path.join(downloads, 'solvance-session.txt');
    for (let waited = 0; !fs.existsSync(saved) && waited < 5000; waited += 50) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const expected = fs.readFileSync(path.join(sessionsFolder, 'messages', 'expected'), 'latin1');
    assert.equal(fs.readFileSync(saved, 'latin1'), expected);
    fs.rmSync(downloads, { recursive: true, force: true });
    await closePage(page);
  });

test('Up and Down bring back lines typed before', async () => {
  const page = await openPage();
  await typeLines(page, ['3', '4']);
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowUp');
  assert.deepEqual(await aroundCursor(page), { row: '  Side BC (feet, inches) = 3', cell: ' ' });
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await untilWaiting(page);
  assert.equal(await screenText(page), expectedScreen(['3', '4', '4']));
  await closePage(page);
});

test('a pasted text is typed line by line into the following prompts', async () => {
  const page = await openPage();
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    document.getElementById('keyboard').dispatchEvent(new ClipboardEvent('paste',
      { clipboardData: data, bubbles: true, cancelable: true }));
  }, '3\r\n4\n5');
  await untilWaiting(page);
  // The last line waits for its Enter, as if typed.
  assert.deepEqual(await aroundCursor(page), { row: '  Side BC (feet, inches) = 5', cell: ' ' });
  await page.keyboard.press('Enter');
  await untilWaiting(page);
  assert.equal(await screenText(page), expectedScreen(['3', '4', '5']));
  await closePage(page);
});

test('a character composed with an input method is typed when it is committed', async () => {
  const page = await openPage();
  const devtools = await page.createCDPSession();
  await page.keyboard.type('3');
  await devtools.send('Input.imeSetComposition', { text: '\u00ba', selectionStart: 1, selectionEnd: 1 });
  // The input method's preview shows on the cursor's cell; nothing is typed yet.
  assert.equal(await page.$eval('#keyboard', (input) => input.classList.contains('composing')), true);
  assert.deepEqual(await aroundCursor(page), { row: '  Side AB (feet, inches) = 3', cell: ' ' });
  await devtools.send('Input.insertText', { text: '\u00ba' });
  await untilWaiting(page);
  assert.equal(await page.$eval('#keyboard', (input) => input.classList.contains('composing')), false);
  assert.deepEqual(await aroundCursor(page), { row: '  Side AB (feet, inches) = 3\u00ba', cell: ' ' });
  await page.keyboard.press('Enter');
  await untilWaiting(page);
  assert.equal(await screenText(page), expectedScreen(['3\u00ba']));
  await closePage(page);
});

test('F1 shows the About box until the next key, F2 the status line', async () => {
  const page = await openPage();
  const shown = (selector) => page.$eval(selector, (element) => !element.hidden);
  await page.keyboard.press('F1');
  await untilWaiting(page);
  assert.equal(await shown('#about'), true);
  // The program's text, then the keys the page has, one paragraph, and how to close the box.
  assert.deepEqual(await page.$$eval('#about p', (ps) => ps.map((p) => p.textContent)), [
    'SOLVANCE V1.4',
    'Type a value after each prompt and press Enter; Enter alone leaves it unknown, X ends ' +
      'the program. The End button ends it too; Ctrl keys keep their browser meaning. ' +
      'Left, Right, Home, End, Backspace and Delete edit the line; Up and Down ' +
      'bring back lines typed before. A pasted line fills a prompt. F2 shows or hides the ' +
      'status line. F4 shows or hides the details of the triangle.',
    'Press any key to return.',
  ]);
  await page.keyboard.type('7');  // closes the box and is not typed
  await untilWaiting(page);
  assert.equal(await shown('#about'), false);
  assert.deepEqual(await aroundCursor(page), { row: '  Side AB (feet, inches) = ', cell: ' ' });

  await page.keyboard.press('F2');
  await untilWaiting(page);
  assert.equal(await shown('#status'), true);
  assert.equal(await page.$eval('#status', (status) => status.textContent),
    ' Enter argument values (hit Enter if unknown, enter X to exit)');
  await page.click('#keys button[data-key="F2"]');
  await untilWaiting(page);
  assert.equal(await shown('#status'), false);
  await closePage(page);
});

test('X ends the session, and "Start again" begins a new one', async () => {
  const page = await openPage();
  await typeLines(page, ['3', '4', '5']);
  await page.keyboard.type('x');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.body.dataset.state === 'ended');
  assert.equal(await page.$eval('#ended', (ended) => ended.hidden), false);
  assert.match(await page.$eval('#ended', (ended) => ended.textContent), /The session has ended/);
  // Keys go nowhere now; Enter presses the focused button.
  await page.keyboard.press('Enter');
  await untilWaiting(page);
  assert.equal(await page.$eval('#ended', (ended) => ended.hidden), true);
  assert.equal(await screenText(page), expectedScreen([]));
  // A new session remembers nothing of the old one.
  await page.keyboard.press('ArrowUp');
  assert.deepEqual(await aroundCursor(page), { row: '  Side AB (feet, inches) = ', cell: ' ' });
  await closePage(page);
});

test('the single file works opened from file://; the folder\'s page points to it', async () => {
  const page = await openPage(pathToFileURL(path.join(singleFolder, 'solvance.html')).href);
  await typeLines(page, ['3', '4', '5']);
  assert.equal(await screenText(page), expectedScreen(['3', '4', '5']));
  // The working's program is in the file too.
  await page.keyboard.press('F4');
  await untilWaiting(page);
  await untilWorkingShown(page);
  assert.equal(await page.$$eval('#details .working ol li', (items) => items.length), 7);
  await closePage(page);

  // A browser will not fetch solvance.wasm from a file: the page says what to do.
  const folderPage = await chromium.browser.newPage();
  await folderPage.goto(pathToFileURL(path.join(pageFolder, 'index.html')).href);
  await folderPage.waitForFunction(() => document.body.dataset.state === 'failed');
  assert.match(await screenText(folderPage), /open \.\.\/single\/solvance\.html, the page in one file/);
  await folderPage.close();
});

test('the page is usable at a desktop size and at a phone\'s width', async () => {
  const sizes = [
    { name: 'desktop', viewport: { width: 1280, height: 800 } },
    { name: 'phone', viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
  ];
  for (const { name, viewport } of sizes) {
    const page = await openPage(server.url, viewport);
    await typeLines(page, ['5', '8', '', '30']);
    await page.keyboard.type('12,6');
    // The prompt, the typed answer and the cursor are in view without scrolling.
    const cursor = await page.$eval('#screen .cursor', (cell) => cell.getBoundingClientRect().toJSON());
    assert.ok(cursor.right <= viewport.width && cursor.bottom <= viewport.height, `${name}: cursor in view`);
    const cellHeight = cursor.bottom - cursor.top;
    assert.ok(cellHeight >= 10, `${name}: rows at least 10 px high, not ${cellHeight}`);
    await page.screenshot({ path: path.join(buildFolder, `page-${name}.png`), fullPage: true });
    // The details with their working: a table too wide for a phone scrolls
    // on its own, never the page.
    await page.keyboard.press('F4');
    await untilWaiting(page);
    await untilWorkingShown(page);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= viewport.width,
      `${name}: the page does not scroll sideways with the details shown`);
    await page.screenshot({ path: path.join(buildFolder, `page-details-${name}.png`), fullPage: true });
    await closePage(page);
  }
});

/// What the page's drawing shows: whether it is shown, its labels, its lines,
/// and where it stands against the screen.
async function drawingShown(page) {
  return page.evaluate(() => {
    const drawing = document.getElementById('drawing');
    const box = (element) => element.getBoundingClientRect().toJSON();
    return {
      hidden: drawing.hasAttribute('hidden'),
      labels: Array.from(drawing.querySelectorAll('text'), (text) => text.textContent),
      lines: drawing.querySelectorAll('line').length,
      dashed: drawing.querySelectorAll('line[stroke-dasharray]').length,
      drawing: box(drawing),
      window: box(document.getElementById('window')),
      labelsInside: Array.from(drawing.querySelectorAll('text')).every((text) => {
        const outer = box(drawing);
        const inner = box(text);
        return inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
          inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
      }),
    };
  });
}

test('the solved triangles are drawn beside the screen, and a message clears them', async () => {
  const page = await openPage(server.url, { width: 1280, height: 800 });
  assert.equal((await drawingShown(page)).hidden, true, 'nothing drawn before a report');

  await typeLines(page, ['5', '8', '', '30']);
  const pair = await drawingShown(page);
  assert.equal(pair.hidden, false);
  assert.deepEqual(pair.labels,
    ['C', 'A', 'B1', 'B2', '9\' 11.14"', '8\' 0.00"', '5\' 0.00"', '5\' 0.00"', '3\' 11.14"']);
  assert.ok(pair.dashed > 0, 'the second triangle\'s own sides dashed');
  assert.ok(pair.labelsInside, 'every label inside the drawing');
  // Beside the screen, right of it, and as tall as it.
  assert.ok(pair.drawing.left >= pair.window.right, 'right of the screen');
  assert.ok(Math.abs(pair.drawing.top - pair.window.top) <= 1, 'level with the screen');
  assert.ok(Math.abs(pair.drawing.bottom - pair.window.bottom) <= 2, 'as tall as the screen');
  assert.ok(pair.drawing.right <= 1280, 'on the page');
  // The screen's text is what it would be without the drawing.
  assert.equal(await screenText(page), expectedScreen(['5', '8', '', '30']));
  await page.screenshot({ path: path.join(buildFolder, 'page-drawing-wide.png') });

  // The drawing stays while the next pass is typed, and goes with a message.
  await typeLines(page, ['1', '1']);
  assert.deepEqual((await drawingShown(page)).labels, pair.labels);
  await typeLines(page, ['5']);
  const cleared = await drawingShown(page);
  assert.equal(cleared.hidden, true);
  assert.deepEqual(cleared.labels, []);
  assert.equal(await screenText(page), expectedScreen(['5', '8', '', '30', '1', '1', '5']));

  await typeLines(page, ['3', '4', '5']);
  assert.deepEqual((await drawingShown(page)).labels,
    ['B', 'C', 'A', '5\' 0.00"', '3\' 0.00"', '4\' 0.00"']);
  await closePage(page);
});

/// Resolves once the working of the outcome shown is set out beside the details.
async function untilWorkingShown(page) {
  await page.waitForFunction(() => document.getElementById('details').dataset.working === 'shown',
    { timeout: 15000 });
}

test('F4 shows the details below the screen as tables with headers; a message clears them', async () => {
  const page = await openPage();
  const details = () => page.$eval('#details', (section) => ({
    hidden: section.hidden,
    tables: [...section.querySelectorAll('table')].map((table) => ({
      caption: table.caption.textContent,
      columns: [...table.tHead.rows[0].cells].map((cell) => `${cell.tagName} ${cell.scope} ${cell.textContent}`),
      rows: [...table.tBodies[0].rows].map((row) => [...row.cells].map((cell) =>
        (cell.tagName === 'TH' ? `TH ${cell.scope} ` : '') + cell.textContent)),
      // The sides and the area, below the details.
      more: [...table.tBodies[1]?.rows ?? []].map((row) => [...row.cells].map((cell) =>
        (cell.tagName === 'TH' ? `TH ${cell.scope} ` : '') + cell.textContent)),
      // How many columns each cell spans, the head's row first.
      spans: [...table.rows].map((row) => [...row.cells].map((cell) => cell.colSpan)),
    })),
    text: section.textContent,
  }));
  assert.equal((await details()).hidden, true, 'hidden at start');

  await typeLines(page, ['3', '4', '5']);
  await page.keyboard.press('F4');
  await untilWaiting(page);
  await untilWorkingShown(page);
  const right = await details();
  assert.equal(right.hidden, false);
  assert.equal(right.tables.length, 1);
  assert.equal(right.tables[0].caption, 'Found from three sides');
  // Each length in metres and to the nearest sixteenth beside the details.
  assert.deepEqual(right.tables[0].columns, ['TH col Detail', 'TH col Feet and inches',
    'TH col Decimal feet', 'TH col Metres', 'TH col To 1/16 inch']);
  assert.deepEqual(right.tables[0].rows[0], ['TH row Kind', 'right, scalene']);
  assert.deepEqual(right.tables[0].rows[1],
    ['TH row Perimeter', '12\', 0.00"', '12.0000', '3.658', '12\' 0"']);
  assert.deepEqual(right.tables[0].rows[4],
    ['TH row Height onto BC', '2\', 4.80"', '2.4000', '0.732', '2\' 4 13/16" (-0.013")']);
  assert.deepEqual(right.tables[0].rows.at(-1),
    ['TH row Circumradius', '2\', 6.00"', '2.5000', '0.762', '2\' 6"']);
  assert.equal(right.tables[0].rows.length, 13);
  assert.deepEqual(right.tables[0].more, [
    ['TH row Side AB', '3\', 0.00"', '3.0000', '0.914', '3\' 0"'],
    ['TH row Side AC', '4\', 0.00"', '4.0000', '1.219', '4\' 0"'],
    ['TH row Side BC', '5\', 0.00"', '5.0000', '1.524', '5\' 0"'],
    ['TH row Area', '', '', '0.5574 sq m', '']]);
  // The kinds span every column of values; a length has one cell in each.
  const spans = [[1, 1, 1, 1, 1], [1, 4], ...Array.from({ length: 16 }, () => [1, 1, 1, 1, 1])];
  assert.deepEqual(right.tables[0].spans, spans);
  await page.screenshot({ path: path.join(buildFolder, 'page-details.png'), fullPage: true });
  // Never in the screen.
  assert.equal(await screenText(page), expectedScreen(['3', '4', '5']));

  await typeLines(page, ['5', '8', '', '30']);
  await untilWorkingShown(page);
  const pair = await details();
  assert.deepEqual(pair.tables.map((table) => table.caption), [
    'Found from two sides and an angle opposite one of them, the first of two',
    'Found from two sides and an angle opposite one of them, the second of two']);
  for (const table of pair.tables) {
    assert.deepEqual(table.spans, spans, `${table.caption}: the same spans`);
  }

  await typeLines(page, ['1', '1', '5']);
  await untilWorkingShown(page);
  const cleared = await details();
  assert.equal(cleared.tables.length, 0);
  assert.match(cleared.text, /^No triangle is shown\.No triangle fits:BC, 5'\u00a00\.00", is not shorter/);

  await page.click('#keys button[data-key="F4"]');
  await untilWaiting(page);
  assert.equal((await details()).hidden, true);
  await closePage(page);
});

/// The details of the last pass after `lines` with their working, from the
/// in-memory window, as a terminal shows them.
function expectedDetails(lines) {
  const result = spawnSync(expectedScreenHelper, ['--details'],
    { input: lines.map((line) => `${line}\n`).join('') });
  assert.equal(result.status, 0, result.stderr.toString());
  return result.stdout.toString().split('\n');
}

/// `text`'s words, one blank between each two.
const words = (text) => text.replace(/\s+/g, ' ').trim();

test('the working beside the details says what a terminal\'s details say, in ordered lists of text',
  async () => {
    const page = await openPage();
    await page.keyboard.press('F4');
    await untilWaiting(page);
    const cases = [['3', '4', '5'], ['5', '8', '', '30'], ['1', '1,.0001', '', '10'],
      ['10', '', '', '30', '60'], ['1', '1', '5'], ['3', '8', '', '30'], ['3', '', '', '30', '', ''], ['', '', '']];
    const typed = [];
    for (const lines of cases) {
      await typeLines(page, lines);
      typed.push(...lines);
      await untilWorkingShown(page);
      const shown = await page.$eval('#details', (section) => ({
        // Each table's lengths in metres and fractions, as "label = metres m fraction".
        tables: [...section.querySelectorAll('table')].map((table) =>
          [...table.tBodies].flatMap((body) => [...body.rows]).slice(1).map((row) => {
            const cells = [...row.cells].map((cell) => cell.textContent);
            return cells[0] === 'Area' ? `Area = ${cells[3]}` : `${cells[0]} = ${cells[3]} m ${cells[4]}`;
          })),
        // The working's text in order, each step after its number.
        working: [...section.querySelectorAll('.working')].flatMap((place) =>
          [...place.children].flatMap((child) => (child.tagName === 'OL'
            ? [...child.children].map((item, index) => `${child.start + index}. ` +
              [...item.children].map((line) => line.textContent).join(' '))
            : [child.textContent]))).join(' '),
        // What is not text.
        pictures: section.querySelectorAll('img, svg, canvas, math, [role="img"]').length,
        lists: [...section.querySelectorAll('ol')].map((list) => list.children.length),
      }));
      const name = lines.join('|');
      const terminal = expectedDetails(typed);
      // The terminal's lengths of each triangle, under its heading.
      const headings = terminal.flatMap((line, index) => (line.startsWith(' In metres') ? [index] : []));
      assert.equal(shown.tables.length, headings.length, `${name}: a table per triangle`);
      headings.forEach((heading, index) => {
        const end = terminal.indexOf('', heading);
        const lengths = terminal.slice(heading + 1, end).map(words);
        assert.deepEqual([...shown.tables[index]].sort(), [...lengths].sort(), `${name}: triangle ${index + 1}`);
      });
      const from = terminal.findIndex((line) => / (No triangle fits|How it was worked out):$/.test(line));
      assert.equal(words(shown.working.replaceAll('\u00a0', ' ')), words(terminal.slice(from).join(' ')),
        `${name}: the working`);
      assert.equal(shown.pictures, 0, `${name}: no picture of a formula`);
      assert.equal(shown.lists.length > 0, terminal.includes(' How it was worked out:'),
        `${name}: the steps in ordered lists`);
    }
    // A screen reader reads each step's formula as text.
    await page.keyboard.press('F4');
    await untilWaiting(page);
    await typeLines(page, ['3', '4', '5']);
    await page.keyboard.press('F4');
    await untilWaiting(page);
    await untilWorkingShown(page);
    const list = accessibleNodes(await page.accessibility.snapshot(
      { root: await page.$('#details ol'), interestingOnly: false }));
    assert.equal(list[0].role, 'list');
    assert.equal(list.filter((node) => node.role === 'listitem').length, 7);
    assert.deepEqual(list.filter((node) => node.role === 'ListMarker').map((node) => node.name),
      ['1. ', '2. ', '3. ', '4. ', '5. ', '6. ', '7. ']);
    const read = list.filter((node) => node.role === 'StaticText').map((node) => node.name).join(' ');
    assert.match(read, /s = \(AC \+ AB \+ BC\) \u00d7 0\.5/);
    assert.match(read, /= 36\u00ba\u00a052\.19' \(36\.8699\u00ba\)/);
    await closePage(page);
  });

test('on a phone the drawing stands below the screen, as wide as the page allows', async () => {
  const viewport = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  const page = await openPage(server.url, viewport);
  await typeLines(page, ['3', '4', '5']);
  const shown = await drawingShown(page);
  assert.equal(shown.hidden, false);
  assert.deepEqual(shown.labels, ['B', 'C', 'A', '5\' 0.00"', '3\' 0.00"', '4\' 0.00"']);
  assert.ok(shown.drawing.top >= shown.window.bottom, 'below the screen');
  assert.ok(shown.drawing.left >= 0 && shown.drawing.right <= viewport.width, 'across the page');
  assert.ok(shown.drawing.height >= 100, `tall enough to read, not ${shown.drawing.height}`);
  assert.ok(shown.labelsInside, 'every label inside the drawing');
  assert.equal(await screenText(page), expectedScreen(['3', '4', '5']));
  await page.screenshot({ path: path.join(buildFolder, 'page-drawing-phone.png'), fullPage: true });
  await closePage(page);
});

test('the page\'s folder holds what the page loads, keeps offline and the licences', async () => {
  // index.html holds the style sheet and page.js.
  const loaded = ['index.html', 'solvance.js', 'solvance.wasm'];
  // The working's program and its script, loaded with the details.
  const withDetails = ['solvance-working.js', 'solvance-working.wasm'];
  // Loaded once the first prompt shows: its words, links, table and printed page.
  const later = ['solvance-extras.js', 'solvance-extras.wasm'];
  const offline = ['icon-192.png', 'icon-512.png', 'icon.svg', 'manifest.webmanifest', 'sw.js'];
  // The source code's archive, where the build made one (from a git checkout).
  const licences = ['LICENSE.txt', 'glibc-COPYING.LIB.txt',
    ...(fs.existsSync(path.join(pageFolder, 'solvance-source.tar.gz')) ? ['solvance-source.tar.gz'] : [])];
  assert.deepEqual(fs.readdirSync(pageFolder).sort(),
    [...loaded, ...withDetails, ...later, ...offline, ...licences].sort());
  assert.deepEqual(fs.readdirSync(singleFolder).sort(), [...licences, 'solvance.html'].sort());

  // The page asks for its own files up to its first prompt, and for nothing
  // that is not in the folder; for the working's only when the details are
  // first shown. A context of its own keeps any service worker from answering.
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const requests = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.origin === new URL(server.url).origin) {
      requests.push(url.pathname === '/' ? 'index.html' : url.pathname.slice(1));
    }
  });
  await page.goto(server.url);
  await untilWaiting(page);
  const beforeFirstPrompt = [...requests];
  for (const file of loaded) {
    assert.ok(beforeFirstPrompt.includes(file), `${file} loaded`);
  }
  // Compiled while it downloads, and fetched once.
  assert.equal(beforeFirstPrompt.filter((file) => file === 'solvance.wasm').length, 1);
  for (const file of beforeFirstPrompt) {
    assert.ok([...loaded, ...later, ...offline].includes(file),
      `${file} is in the folder, not loaded with the details`);
  }
  await typeLines(page, ['3', '4', '5']);
  assert.ok(withDetails.every((file) => !requests.includes(file)), 'nothing of the working before F4');
  await page.keyboard.press('F4');
  await untilWaiting(page);
  await untilWorkingShown(page);
  await typeLines(page, ['5', '8', '', '30']);
  await untilWorkingShown(page);
  for (const file of withDetails) {
    assert.equal(requests.filter((each) => each === file).length, 1, `${file} loaded once, with the details`);
  }
  await context.close();
});

/// The page, its program's script held back until `release()`: resolves to
/// { page, release, errors } at the opening screen. A context of its own
/// keeps any service worker from answering.
async function openWithProgramHeld() {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    if (request.url().endsWith('/solvance.js')) {
      await held;
    }
    await request.continue();
  });
  await page.setViewport({ width: 1024, height: 768 });
  // DOMContentLoaded waits for the held script: only the navigation is awaited.
  page.goto(server.url).catch(() => {});
  await page.waitForFunction(() => document.body.dataset.state === 'starting');
  return { page, release, errors, close: () => context.close() };
}

/// What the page shows of the window, and what a screen reader hears of it.
async function shownWindow(page) {
  return {
    screen: await screenText(page),
    cursor: await page.$eval('#screen .cursor', (cursor) => [cursor.offsetLeft, cursor.offsetTop]),
    keyboard: await page.$eval('#keyboard', (input) => [input.style.left, input.style.top,
      input.getAttribute('aria-label'), input.value]),
    caption: await page.title(),
    about: await page.$eval('#about', (about) => about.textContent),
    colours: await page.$eval('#grid', (grid) =>
      [getComputedStyle(grid).backgroundColor, getComputedStyle(grid).color]),
    focus: await page.evaluate(() => document.activeElement.id),
  };
}

test('the first prompt shows and takes keys while the program loads; the program\'s screen is the same',
  async () => {
    const first = await openWithProgramHeld();
    const opening = await shownWindow(first.page);
    assert.equal(opening.screen, expectedScreen([]));
    assert.equal(opening.keyboard[2], 'Side AB (feet, inches) =');
    assert.equal(opening.focus, 'keyboard');
    first.release();
    await untilWaiting(first.page);
    assert.deepEqual(await shownWindow(first.page), opening);
    assert.deepEqual(first.errors, []);
    await first.close();

    // Lines typed before the program runs wait for it.
    const second = await openWithProgramHeld();
    await typeLines(second.page, ['3', '4', '5'], { waiting: false });
    assert.equal(await second.page.$eval('body', (body) => body.dataset.state), 'starting');
    assert.equal(await screenText(second.page), opening.screen, 'nothing is drawn until the program runs');
    second.release();
    await untilWaiting(second.page);
    assert.equal(await screenText(second.page), expectedScreen(['3', '4', '5']));
    assert.deepEqual(second.errors, []);
    await second.close();
  });

test('a server that sends the WebAssembly as any other file still gets a working page', async () => {
  // A context of its own, so that no service worker of an earlier test answers.
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  let wasmRequests = 0;
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    if (!request.url().endsWith('/solvance.wasm')) {
      await request.continue();
      return;
    }
    wasmRequests += 1;
    const response = await fetch(request.url());
    await request.respond({ status: 200, contentType: 'application/octet-stream',
      body: Buffer.from(await response.arrayBuffer()) });
  });
  await page.goto(server.url);
  await untilWaiting(page);
  await typeLines(page, ['3', '4', '5']);
  assert.equal(await screenText(page), expectedScreen(['3', '4', '5']));
  // The streaming compile refused it; the bytes were fetched again and compiled.
  assert.equal(wasmRequests, 2);
  assert.deepEqual(errors, []);
  await context.close();
});

/// The files the service worker keeps and its cache's name, as the build wrote them.
function serviceWorkerOfTheBuild() {
  const worker = fs.readFileSync(path.join(pageFolder, 'sw.js'), 'utf8');
  const files = [...worker.match(/const files = \[(.*)\];/)[1].matchAll(/'([^']*)'/g)]
    .map((match) => match[1]);
  return { worker, files, cacheName: worker.match(/const cacheName = '([^']*)'/)[1] };
}

test('after one visit the page opens and solves with no network', async () => {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(server.url);
  await untilWaiting(page);
  // The worker is installed once its cache holds every file of this build.
  const { files, cacheName } = serviceWorkerOfTheBuild();
  const cached = await page.evaluate(async (name) => {
    await navigator.serviceWorker.ready;
    const cache = await caches.open(name);
    return { names: await caches.keys(),
      files: (await cache.keys()).map((request) => new URL(request.url).pathname) };
  }, cacheName);
  assert.deepEqual(cached.names, [cacheName]);
  assert.deepEqual(cached.files.sort(), files.map((file) => (file === './' ? '/' : `/${file}`)).sort());

  await page.setOfflineMode(true);
  await page.reload();
  await untilWaiting(page);
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
  await typeLines(page, ['3', '4', '5']);
  assert.equal(await screenText(page), expectedScreen(['3', '4', '5']));
  // The working too, loaded with the details from the cache.
  await page.keyboard.press('F4');
  await untilWaiting(page);
  await untilWorkingShown(page);
  assert.equal(await page.$$eval('#details .working ol li', (items) => items.length), 7);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a new build is a new worker with a new cache, which waits for the old pages to close', () => {
  const { worker, files, cacheName } = serviceWorkerOfTheBuild();
  // Its version is a hash of every file it keeps, so any change to one makes a new worker.
  const hashes = files.filter((file) => file !== './').map((file) =>
    `${file} ${crypto.createHash('sha256').update(fs.readFileSync(path.join(pageFolder, file))).digest('hex')}\n`);
  const version = crypto.createHash('sha256').update(hashes.join('')).digest('hex').slice(0, 16);
  assert.equal(cacheName, `solvance-${version}`);
  assert.deepEqual(files.filter((file) => file !== './').sort(),
    fs.readdirSync(pageFolder).filter((file) => !/^(LICENSE|glibc-COPYING|sw\.js|solvance-source)/.test(file))
      .sort());
  // Never a mix of two builds: no taking over pages the old worker serves.
  assert.doesNotMatch(worker, /skipWaiting|clients\.claim/);
});

test('the notices link to the licence and to the source code, which the server has', async () => {
  const page = await openPage(server.url, { width: 1280, height: 800 });
  const links = await page.$$eval('#notices a', (anchors) => anchors.map((anchor) => anchor.href));
  await closePage(page);
  const source = links.find((link) => /solvance-source\.tar\.gz$|^https?:\/\/(?!127\.0\.0\.1)/.test(link));
  assert.ok(source, `a link to the source code among ${links}`);
  for (const link of links.filter((each) => each.startsWith(server.url))) {
    const response = await fetch(link);
    assert.equal(response.status, 200, link);
    await response.arrayBuffer();
  }
});

test('a heading and three lines outside the screen say what Solvance is and how to type', async () => {
  const page = await openPage(server.url, { width: 1280, height: 800 });
  const intro = await page.evaluate(() => {
    const header = document.getElementById('intro');
    const box = header.getBoundingClientRect();
    return {
      heading: header.querySelector('h1').textContent,
      lines: Array.from(header.querySelectorAll('li'), (item) => item.textContent.replace(/\s+/g, ' ')),
      inWindow: document.getElementById('window').contains(header),
      above: box.bottom <= document.getElementById('window').getBoundingClientRect().top,
      title: document.title,
    };
  });
  assert.equal(intro.heading, 'Solvance');
  assert.equal(intro.lines.length, 3);
  assert.match(intro.lines[0], /12,6 is 12 feet 6 inches .* 12 degrees 6 minutes/);
  assert.match(intro.lines[1], /Enter alone/);
  assert.match(intro.lines[2], /Type X/);
  assert.equal(intro.inWindow, false, 'outside the blue screen');
  assert.equal(intro.above, true, 'above it');
  // The caption stays the title, as the window's caption.
  assert.equal(intro.title, 'Enter argument values (hit Enter if unknown, enter X to exit)');
  await closePage(page);
});

test('on a phone: text of 12 px or more, the cursor\'s column in view, hints, tap to type', async () => {
  const sizes = [
    { name: 'portrait', portrait: true, viewport: { width: 390, height: 844 } },
    { name: 'landscape', portrait: false, viewport: { width: 844, height: 390 } },
    // So narrow that the answer's columns lie beyond the right edge.
    { name: 'narrow portrait', portrait: true, viewport: { width: 320, height: 640 }, scrolls: true },
  ];
  for (const { name, portrait, viewport, scrolls = false } of sizes) {
    const page = await openPage(server.url,
      { ...viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const shown = (selector) => page.$eval(selector, (element) => element.offsetParent !== null);
    const fontSize = (selector) =>
      page.$eval(selector, (element) => parseFloat(getComputedStyle(element).fontSize));
    assert.ok(await fontSize('#screen') >= 12, `${name}: screen text of 12 px or more`);
    assert.ok(await fontSize('#keyboard') >= 16, `${name}: no zoom when the input takes the focus`);
    assert.equal(await shown('#tap-hint'), true, `${name}: says to tap`);
    assert.equal(await shown('#turn-hint'), portrait, `${name}: says to turn the phone`);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= viewport.width,
      `${name}: the page itself never scrolls sideways`);

    await page.evaluate(() => document.activeElement.blur());
    await page.tap('#screen');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'keyboard',
      `${name}: a tap gives the keyboard`);

    // A long answer takes the cursor right: the screen scrolls to keep it in view.
    await page.keyboard.type('1234567890123456789');
    const view = await page.evaluate(() => {
      const box = (element) => element.getBoundingClientRect().toJSON();
      return { cursor: box(document.querySelector('#screen .cursor')),
        window: box(document.getElementById('window')),
        scrolled: document.getElementById('window').scrollLeft };
    });
    if (scrolls) {
      assert.ok(view.scrolled > 0, `${name}: scrolled sideways`);
    }
    assert.ok(view.cursor.left >= view.window.left && view.cursor.right <= view.window.right,
      `${name}: cursor ${view.cursor.left}-${view.cursor.right} in ${view.window.left}-${view.window.right}`);
    await page.screenshot({ path: path.join(buildFolder, `page-phone-${name}.png`) });
    await closePage(page);
  }
});

/// The lines a link's values are typed as, one per prompt asked.
const linkCases = [
  { name: 'three sides', fragment: '#v=1&AB=3&AC=4&BC=5', lines: ['3', '4', '5'],
    words: threeSidesSpoken },
  { name: 'the ambiguous pair', fragment: '#v=1&AB=5&AC=8&ACB=30', lines: ['5', '8', '', '30'],
    words: /^Two triangles fit\. First triangle: .* Second triangle: .*7\.8564 square feet\.$/ },
  // Written by hand: in any case and order, percent-encoded.
  { name: 'a message', fragment: '#v=1&abc=30&AB=3%2C0', lines: ['3,0', '', '', '', '30', ''],
    words: 'Insufficient number of arguments specified!' },
];

/// Resolves once the screen shows what typing `lines` shows.
async function untilScreenAfter(page, lines) {
  const expected = expectedScreen(lines);
  await page.waitForFunction((wanted) => {
    const text = document.getElementById('screen').textContent;
    return text.split('\n').map((row) => `${row.trimEnd()}\n`).join('') === wanted &&
      document.body.dataset.state === 'waiting';
  }, { timeout: 15000 }, expected);
}

test('a link types its values into the first pass, as typing them would', async () => {
  for (const { name, fragment, lines, words } of linkCases) {
    const page = await openPage(server.url + fragment);
    await untilScreenAfter(page, lines);
    assert.equal(await screenText(page), expectedScreen(lines), name);
    await page.waitForFunction(() => document.getElementById('announce').textContent !== '');
    const said = await page.$eval('#announce', (region) => region.textContent);
    if (typeof words === 'string') {
      assert.equal(said, words, name);
    } else {
      assert.match(said, words, name);
    }
    assert.equal(await page.$eval('#link-notice', (notice) => notice.hidden), true, name);
    await closePage(page);
  }
});

test('a fragment that names no pass is ignored with a polite notice', async () => {
  const cases = [
    ['#v=1&AB=1a', "'AB=1a' is no value"],
    ['#v=1&AB=3&AC=4&BC=5&ACB=30', "'ACB=30' is a fourth value"],
    ['#v=2&AB=3', 'another version of this page'],
    ['#top', 'it does not begin with v=1'],
    ['#v=1&AB=%zz', 'a % in it stands for no character'],
  ];
  for (const [fragment, why] of cases) {
    const page = await openPage(server.url + fragment);
    await untilLater(page);
    const notice = await page.$eval('#link-notice', (shown) =>
      ({ hidden: shown.hidden, role: shown.getAttribute('role'), text: shown.textContent }));
    assert.equal(notice.hidden, false, fragment);
    assert.equal(notice.role, 'status', fragment);
    assert.ok(notice.text.startsWith('The values in this link could not be read ('), notice.text);
    assert.ok(notice.text.includes(why) && notice.text.endsWith('), so nothing was typed.'),
      notice.text);
    // Nothing typed, and the page works as ever.
    assert.equal(await screenText(page), expectedScreen([]), fragment);
    await typeLines(page, ['3', '4', '5']);
    assert.equal(await screenText(page), expectedScreen(['3', '4', '5']), fragment);
    await closePage(page);
  }
});

test('Copy link copies the link of the last pass, which solves it again; Copy and Copy link say so',
  async () => {
    const page = await openPage();
    await chromium.browser.defaultBrowserContext().overridePermissions(server.url,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await untilLater(page);
    assert.equal(await page.$eval('#copy-link', (button) => button.disabled), true,
      'no pass has ended yet');
    const lines = ['12,6', '', ' 20', '30,15'];
    await typeLines(page, lines);
    await page.click('#copy-link');
    await page.waitForFunction(() => document.getElementById('told').textContent !== '');
    assert.equal(await page.$eval('#told', (told) => told.textContent), 'Link copied.');
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(link, `${server.url}#v=1&AB=12,6&BC=20&ACB=30,15`);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'keyboard');
    await page.click('#copy');
    await page.waitForFunction(() => document.getElementById('told').textContent === 'Screen copied.');
    // The confirmation is a status a screen reader hears.
    const told = accessibleNodes(await page.accessibility.snapshot())
      .find((node) => node.role === 'status' && node.name === 'Screen copied.');
    assert.ok(told !== undefined || await page.$eval('#told', (output) => output.tagName === 'OUTPUT'));
    await closePage(page);

    const again = await openPage(link);
    await untilScreenAfter(again, ['12,6', '', '20', '30,15']);
    await closePage(again);
  });

test('after End the keys a session took are disabled, and Start again brings them back', async () => {
  const page = await openPage();
  await typeLines(page, ['3', '4', '5']);
  await page.click('#end');
  await page.waitForFunction(() => document.body.dataset.state === 'ended');
  const states = () => page.$$eval('#keys button', (buttons) =>
    Object.fromEntries(buttons.map((button) => [button.textContent, button.disabled])));
  assert.deepEqual(await states(), { 'F1 About': true, 'F2 Status line': true,
    'F4 Details': true, Copy: false, 'Copy link': false, 'Save session': false, End: true });
  // The accessibility tree says so too.
  const disabled = accessibleNodes(await page.accessibility.snapshot())
    .filter((node) => node.role === 'button' && node.disabled).map((node) => node.name).sort();
  assert.deepEqual(disabled, ['End', 'F1 About', 'F2 Status line', 'F4 Details']);
  const opacity = await page.$eval('#end', (button) => Number(getComputedStyle(button).opacity));
  assert.ok(opacity < 0.6, 'and looks it');
  await page.click('#again');
  await untilWaiting(page);
  assert.ok(Object.values(await states()).every((isDisabled) => !isDisabled));
  await closePage(page);
});

test('a link opened with no network solves too', async () => {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(server.url);
  await untilWaiting(page);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  // Once the worker's cache is whole.
  const { cacheName, files } = serviceWorkerOfTheBuild();
  await page.waitForFunction(async (name, count) =>
    (await (await caches.open(name)).keys()).length === count, {}, cacheName, files.length);
  await page.setOfflineMode(true);
  // Opened anew, not a move within the page already open.
  await page.goto('about:blank');
  await page.goto(server.url + linkCases[0].fragment);
  await untilScreenAfter(page, linkCases[0].lines);
  assert.deepEqual(errors, []);
  await context.close();
});

/// The text of a PDF as pdftotext reads it, every run of blanks one blank.
function pdfText(file) {
  const result = spawnSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
  if (result.error) {
    return null;
  }
  return result.stdout.split('\n').map((line) => line.replace(/\s+/g, ' ').trim()).join('\n');
}

test('the page prints the last result black on white, without the screen or its buttons',
  async (context) => {
    if (spawnSync('pdftotext', ['-v']).error) {
      context.skip('pdftotext (poppler-utils) is missing');
      return;
    }
    const page = await openPage();
    await untilLater(page);
    await typeLines(page, ['5', '8', '', '30']);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'solvance-print-'));
    for (const format of ['A4', 'Letter']) {
      const file = path.join(folder, `${format}.pdf`);
      await page.pdf({ path: file, format, printBackground: true });
      const text = pdfText(file);
      for (const line of [
        'Solvance: triangle ABC', 'solvance AB=5 AC=8 ACB=30',
        'Side AB = 5\', 0.00" 5.0000', 'Side BC = 9\', 11.14" 9.9282', 'OR',
        'Angle ABC = 126º, 52.19\' 126.8699 2.2142974 radians',
        'Area = 7 sq ft, 123.32 sq in 7.8564',
        'Found from two sides and an angle opposite one of them, the first of two',
        'Found from two sides and an angle opposite one of them, the second of two',
      ]) {
        assert.ok(text.split('\n').includes(line), `${format}: "${line}" in\n${text}`);
      }
      // The drawing's labels are in it, and nothing of the screen or the buttons.
      assert.match(text, /B1/);
      for (const absent of ['Copy link', 'Save session', 'F1 About', 'Tap the blue screen',
        'Triangle ABC has sides', 'Notices']) {
        assert.ok(!text.includes(absent), `${format}: no "${absent}"`);
      }
      spawnSync('pdftoppm', ['-png', '-r', '50', '-f', '1', '-singlefile', file,
        path.join(buildFolder, `page-printed-${format}`)]);
    }
    // Black on white.
    await page.emulateMediaType('print');
    const colours = await page.evaluate(() => ({
      page: getComputedStyle(document.body).backgroundColor,
      report: getComputedStyle(document.querySelector('#printout pre')).color,
      line: getComputedStyle(document.querySelector('#drawing line')).stroke,
      screen: getComputedStyle(document.getElementById('window')).display,
    }));
    assert.deepEqual(colours,
      { page: 'rgb(255, 255, 255)', report: 'rgb(0, 0, 0)', line: 'rgb(0, 0, 0)', screen: 'none' });
    fs.rmSync(folder, { recursive: true, force: true });
    await closePage(page);
  });

test('on a phone the last result is also a table that fits, and the prompt stays above the keyboard',
  async () => {
    const sizes = [
      { name: 'portrait', viewport: { width: 390, height: 844 }, table: true },
      { name: 'landscape', viewport: { width: 844, height: 390 }, table: false },
      { name: 'narrow', viewport: { width: 320, height: 640 }, table: true },
    ];
    for (const { name, viewport, table } of sizes) {
      const page = await chromium.browser.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      // A visual viewport that the test shrinks as a phone's keyboard would.
      await page.evaluateOnNewDocument(() => {
        const fake = new EventTarget();
        Object.assign(fake, { offsetTop: 0, offsetLeft: 0, scale: 1, width: innerWidth,
          height: innerHeight });
        Object.defineProperty(window, 'visualViewport', { value: fake, configurable: true });
      });
      await page.setViewport({ ...viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      await page.goto(server.url);
      await untilWaiting(page);
      await untilLater(page);
      await page.tap('#screen');
      for (const line of ['3', '4', '5']) {
        await page.keyboard.type(line);
        await page.keyboard.press('Enter');
        await untilWaiting(page);
      }
      const result = await page.evaluate(() => {
        const section = document.getElementById('result');
        const cells = Array.from(section.querySelectorAll('td span'));
        return {
          shown: section.offsetParent !== null,
          fits: section.scrollWidth <= section.clientWidth,
          whole: cells.every((cell) => cell.getBoundingClientRect().right <= innerWidth),
          cells: cells.map((cell) => cell.textContent),
        };
      });
      assert.equal(result.shown, table, name);
      if (table) {
        assert.ok(result.fits && result.whole, `${name}: the table fits ${viewport.width} px`);
        for (const cell of ['3 ft', '0.00 in', '3.0000 ft', '36 deg', '52.19 min', '36.8699 deg',
          '0.6435011 rad', '6 sq ft', '0.00 sq in', '6.0000 sq ft']) {
          assert.ok(result.cells.includes(cell), `${name}: ${cell} in ${result.cells}`);
        }
      }
      await page.screenshot({ path: path.join(buildFolder, `page-phone-result-${name}.png`),
        fullPage: true });
      // The keyboard takes the lower part of the screen: the prompt's row moves
      // up into what stays in view.
      const kept = await page.evaluate(async () => {
        const viewport = window.visualViewport;
        viewport.height = Math.round(innerHeight * 0.45);
        viewport.dispatchEvent(new Event('resize'));
        await new Promise(requestAnimationFrame);
        const box = document.querySelector('#screen .cursor').getBoundingClientRect();
        return { bottom: box.bottom, visible: viewport.offsetTop + viewport.height, top: box.top };
      });
      assert.ok(kept.top >= 0 && kept.bottom <= kept.visible,
        `${name}: the prompt's row at ${kept.top}..${kept.bottom}, in view up to ${kept.visible}`);
      await page.screenshot({ path: path.join(buildFolder, `page-phone-keyboard-${name}.png`) });
      assert.deepEqual(errors, []);
      await page.close();
    }
  });
