// What the page does once its first prompt shows, loaded then (page.js's
// loadLater) with the WebAssembly module of the same file, solvance-extras:
// the words a screen reader hears of each outcome and refused line, the link
// that solves the last pass (and a link opened, typed into the first pass),
// the last result as a table where 80 columns do not fit, and the page that
// prints. The build writes `laterStyle` in front of this script, from
// later.css, and the module's own script around it.
//
// It also says what Copy and Copy link did, beside the buttons, and disables
// the keys a session took once it has ended.
//
// solvanceLater(extras, page, frames) takes the module, what page.js lends it
// (forward, focusKeyboard, cursor) and the frames that told of an outcome or
// a refused line before it came (the last of them said, the rest not), and
// gives back show(frame): each such frame from now on, as pageFrame writes
// it (page_frame.h).

// eslint-disable-next-line no-unused-vars
function solvanceLater(extras, page, frames) {
  'use strict';

  // A function of the module that hands over a string: read and freed.
  const call = (name, ...texts) => {
    const at = extras.ccall(name, 'number', texts.map(() => 'string'), texts);
    const text = extras.UTF8ToString(at);
    extras._free(at);
    return text;
  };

  const make = (name, attributes = {}, text = '') => {
    const made = document.createElement(name);
    Object.assign(made, attributes);
    made.textContent = text;
    return made;
  };

  document.head.append(make('style', {}, laterStyle));

  const copyLink = make('button', { type: 'button', id: 'copy-link', disabled: true }, 'Copy link');
  const copy = document.getElementById('copy');
  copy.after(copyLink, ' ');
  // What a button did, beside the buttons, for a while: a status a screen reader hears.
  const told = make('output', { id: 'told' });
  document.getElementById('end').after(' ', told);
  let toldTimer = 0;
  const tell = (text) => {
    told.textContent = text;
    clearTimeout(toldTimer);
    toldTimer = setTimeout(() => {
      told.textContent = '';
    }, 5000);
  };
  copy.addEventListener('click', () => tell('Screen copied.'));

  // Once a session has ended, the keys it took no longer work; a new one takes them again.
  const endedWith = document.querySelectorAll('#keys button[data-key], #end');
  const followState = () => endedWith.forEach((button) => {
    button.disabled = document.body.dataset.state === 'ended';
  });
  new MutationObserver(followState).observe(document.body, { attributeFilter: ['data-state'] });
  followState();
  const notice = make('p', { id: 'link-notice', hidden: true });
  notice.setAttribute('role', 'status');
  document.getElementById('window').before(notice);
  const result = make('section', { id: 'result' });
  result.setAttribute('aria-label', 'Last result');
  document.getElementById('window').after(result);
  // Printed alone with the drawing and the details (later.css).
  const printout = make('section', { id: 'printout' });
  printout.append(make('h1', {}, 'Solvance: triangle ABC'),
    make('p', { className: 'given' }, 'No triangle has been solved yet.'), make('pre'));
  document.querySelector('main').prepend(printout);

  // The last outcome's lines, and the pass run again on them (solvancePass):
  // its words, report, message and each triangle's numbers.
  let outcome = null;
  let pass = null;

  // Each outcome and refused line once, in words, as a new paragraph of the
  // live region, which holds only the latest.
  const announcements = document.getElementById('announce');
  const announce = (words) => {
    announcements.replaceChildren(make('p', {}, words));
  };

  const unit = (value, name) => `${value} ${name}`;

  // The last result as a table a narrow page holds whole: each side, angle and
  // the area in each of the report's units.
  function showTable() {
    result.replaceChildren();
    const { triangles } = pass;
    if (triangles.length === 0) {
      result.append(make('p', {}, pass.message));
      return;
    }
    triangles.forEach(({ sides, angles, area }, index) => {
      const table = result.appendChild(make('table'));
      table.append(make('caption', {}, triangles.length === 1 ? 'Result'
        : `${index === 0 ? 'First' : 'Second'} of two triangles`));
      const head = table.createTHead().insertRow();
      for (const title of ['', 'Whole units', 'Decimal']) {
        head.append(make('th', { scope: 'col' }, title));
      }
      const body = table.createTBody();
      // Each number stays beside its unit: a narrow cell breaks between them.
      const cell = (row, parts, className) => {
        const shown = row.insertCell();
        shown.className = className;
        parts.forEach((part, k) => shown.append(k > 0 ? ' ' : '', make('span', {}, part)));
      };
      const row = (name, whole, decimals) => {
        const shown = body.insertRow();
        shown.append(make('th', { scope: 'row' }, name));
        cell(shown, whole, 'whole');
        cell(shown, decimals, 'decimal');
      };
      ['AB', 'AC', 'BC'].forEach((name, k) => {
        const [feet, inches, decimal] = sides[k];
        row(`Side ${name}`, [unit(feet, 'ft'), unit(inches, 'in')], [unit(decimal, 'ft')]);
      });
      ['ACB', 'ABC', 'BAC'].forEach((name, k) => {
        const [degrees, minutes, decimal, radians] = angles[k];
        row(`Angle ${name}`, [unit(degrees, 'deg'), unit(minutes, 'min')],
          [unit(decimal, 'deg'), unit(radians, 'rad')]);
      });
      const [squareFeet, squareInches, decimal] = area;
      row('Area', [unit(squareFeet, 'sq ft'), unit(squareInches, 'sq in')],
        [unit(decimal, 'sq ft')]);
    });
  }

  function showPrintout() {
    printout.querySelector('.given').textContent =
      call('solvanceCommandLine', outcome.lines.join('\n'));
    printout.querySelector('pre').textContent = pass.report.trimEnd();
  }

  function show(frame, quiet) {
    if (frame.outcome && frame.outcome.number > 0) {
      outcome = frame.outcome;
      pass = JSON.parse(call('solvancePass', outcome.lines.join('\n')));
      copyLink.disabled = false;
      showTable();
      showPrintout();
      // A line refused after the outcome is what happened last.
      if (!quiet && !frame.refused) {
        announce(pass.words);
      }
    }
    if (frame.refused && !quiet) {
      announce(call('solvanceSpokenRefusal', ...frame.refused));
    }
    if (frame.notice && !quiet) {
      announce(frame.notice);
    }
  }

  // The link of the last pass, without the fragment this page was opened with.
  copyLink.addEventListener('click', () => {
    const link = location.href.split('#')[0] +
      call('solvanceLinkFragment', outcome.lines.join('\n'));
    const done = () => tell('Link copied.');
    const copyCommand = () => {
      const held = make('textarea', { value: link });
      document.body.append(held);
      held.select();
      document.execCommand('copy');
      held.remove();
      done();
    };
    if (navigator.clipboard) {
      navigator.clipboard.writeText(link).then(done, copyCommand);
    } else {
      copyCommand();
    }
    page.focusKeyboard();
  });

  // A link's values, typed into the first pass as a person would type them.
  if (location.hash.length > 1) {
    const request = JSON.parse(call('solvanceLinkRequest', location.hash));
    if (request.lines) {
      page.forward(request.lines.map((line) => `${line}\n`).join(''));
    } else if (request.notice) {
      notice.textContent = request.notice;
      notice.hidden = false;
    }
  }

  // Where a phone's keyboard covers the lower part of the page, the prompt's
  // row moves up into what stays in view; a pinch-zoom is the person's own.
  const viewport = window.visualViewport;
  const keyboard = document.getElementById('keyboard');
  function keepPromptInView() {
    if (!viewport || document.activeElement !== keyboard || Math.abs(viewport.scale - 1) > 0.01) {
      return;
    }
    const box = page.cursor.getBoundingClientRect();
    const spare = 2 * box.height;
    const below = box.bottom + spare - (viewport.offsetTop + viewport.height);
    const above = viewport.offsetTop - (box.top - spare);
    if (below > 0) {
      window.scrollBy(0, below);
    } else if (above > 0) {
      window.scrollBy(0, -above);
    }
  }
  viewport?.addEventListener('resize', keepPromptInView);
  keyboard.addEventListener('focus', () => setTimeout(keepPromptInView, 0));

  frames.forEach((frame, k) => show(frame, k < frames.length - 1));
  return { show };
}
