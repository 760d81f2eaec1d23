// The page around Solvance's window. The program itself (solvance.js and
// solvance.wasm, built from app/web/*.cpp) runs the dialogue and calls the
// `page` object below: to show a frame, to add to the session's record, and
// to take or wait for what the person types. A frame is the JSON that
// pageFrame writes (app/web/page_frame.h): the screen's rows, the cursor, the
// status line, the About box, and what is new: the caption and colours, the
// solved triangles' details and drawing, what a screen reader is to hear.
// This script draws the frames (the details as tables, the triangles as SVG),
// turns the keyboard (hardware keys, phone keyboards, input methods, pastes)
// into events for the program, and runs a new session when the person asks.
//
// Until the program has loaded, the page shows the opening screen that the
// build took from it (opening_screen.h): the program's first frame, whose
// prompt queues what is typed for the program.
//
// body[data-state] says where the program is: "loading", "starting" (the
// opening screen shows while the program loads), "working", "waiting" (for a
// key, with nothing queued), "ended" or "failed". Tests and the benchmark
// read it.
'use strict';

(() => {
  const body = document.body;
  const screen = document.getElementById('screen');
  const keyboard = document.getElementById('keyboard');
  const about = document.getElementById('about');
  const aboutTitle = document.getElementById('about-title');
  const statusLine = document.getElementById('status');
  const ended = document.getElementById('ended');
  const again = document.getElementById('again');
  const drawing = document.getElementById('drawing');
  const details = document.getElementById('details');
  // Beside the screen the drawing is as tall as the screen, its top level with
  // the report; below it (a narrow page) it shows only what it draws.
  const besideScreen = window.matchMedia('(min-width: 1200px)');
  const svgNamespace = 'http://www.w3.org/2000/svg';
  let drawn = null;

  // A new element `name` holding `text` at the end of `parent`; a header
  // cell with the `scope` of its header.
  const element = (name, text, parent, scope) => {
    const made = parent.appendChild(document.createElement(name));
    made.textContent = text;
    if (scope) {
      made.scope = scope;
    }
    return made;
  };

  // The details of the triangles shown as tables, one a triangle: how it was
  // found the caption, then a row headed by each detail's name: its kinds
  // across both columns, each length in feet and inches and in decimal feet.
  function showDetails(triangles) {
    details.textContent = triangles.length > 0 ? '' : 'No triangle is shown.';
    for (const { found, angleKind, sideKind, lengths } of triangles) {
      const table = element('table', '', details);
      element('caption', `Found ${found}`, table);
      const titles = table.createTHead().insertRow();
      for (const title of ['Detail', 'Feet and inches', 'Decimal feet']) {
        element('th', title, titles, 'col');
      }
      const rows = table.createTBody();
      const row = (label, ...cells) => {
        const shown = rows.insertRow();
        element('th', label, shown, 'row');
        return cells.map((cell) => element('td', cell, shown));
      };
      row('Kind', `${angleKind}, ${sideKind}`)[0].colSpan = 2;
      for (const { label, feet, inches, decimalFeet } of lengths) {
        row(label, `${feet}', ${inches}"`, decimalFeet);
      }
    }
  }

  // The working beside the details (the lengths in metres and fractions of
  // an inch, the steps, why no triangle fits) is set out by a program of its
  // own and its script (working.js), too heavy to load before the first
  // prompt: they load when the details are first shown (the single file holds
  // them). details[data-working] says "loading" until the working of the
  // outcome shown is there, then "shown", or "failed".
  let given = null;
  let working = null;

  function showWorking() {
    if (details.hidden || given === null || details.dataset.working) {
      return;
    }
    details.dataset.working = 'loading';
    working ??= (typeof solvanceWorking === 'function' ? Promise.resolve()
      : new Promise((resolve, reject) => {
        const script = document.head.appendChild(document.createElement('script'));
        script.onload = resolve;
        script.onerror = reject;
        script.src = 'solvance-working.js';
      })).then(() => solvanceWorking());
    const shown = given;
    working.then((setOut) => {
      if (given === shown) {
        setOut(details, shown);
        details.dataset.working = 'shown';
      }
    }, () => {
      working = null;
      details.dataset.working = 'failed';
    });
  }

  // Keys the program takes by name; everything else typed arrives as text
  // through beforeinput, whatever keyboard or input method produced it.
  const namedKeys = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End',
    'Backspace', 'Delete', 'Enter', 'Escape', 'F1', 'F2', 'F4']);
  // Keys with Ctrl, Alt or Cmd keep their meaning in the browser (find, select
  // all, copy, bookmark, address bar, tabs, reload): the page takes none.
  // One character always stays in the input, so that Backspace on a phone
  // keyboard still has something to delete and so still fires.
  const placeholder = ' ';

  // The kinds of event, as browser_page.cpp reads them.
  const keyEvent = 1;
  const textEvent = 2;
  const closeEvent = 3;

  if (navigator.maxTouchPoints > 0) {
    body.classList.add('touch');
  }

  const events = [];
  // What is typed at the prompt, and the text cursor's place in it.
  let typed = '';
  let typedCursor = 0;
  let aboutWasShown = false;
  // The session's transcript, as the program writes it: chunks of bytes.
  let record = [];
  let wakeProgram = null;
  let offlineKept = false;
  // From the opening screen to the page's first frame, which places the input.
  let beforeFirstFrame = false;

  function setState(state) {
    body.dataset.state = state;
  }

  function running() {
    return ['starting', 'working', 'waiting'].includes(body.dataset.state);
  }

  function forward(kind, content) {
    if (!running() || content === '') {
      return;
    }
    events.push({ kind, content });
    if (wakeProgram !== null) {
      const wake = wakeProgram;
      wakeProgram = null;
      setState('working');
      wake();
    }
  }

  // --- drawing -------------------------------------------------------------

  const beforeCursor = document.createTextNode('');
  const cursor = document.createElement('span');
  const afterCursor = document.createTextNode('');
  cursor.className = 'cursor';
  screen.append(beforeCursor, cursor, afterCursor);

  function setText(node, text) {
    if (node.data !== text) {
      node.data = text;
    }
  }

  // `rows` are the grid's rows, each 80 characters, every one a single UTF-16
  // unit, so a column is an index into its row; `shownCursor` is the block
  // cursor's [row, column], or null.
  function drawScreen(rows, shownCursor) {
    const text = rows.join('\n');
    if (shownCursor === null) {
      setText(beforeCursor, text);
      cursor.textContent = '';
      setText(afterCursor, '');
      return;
    }
    const [cursorRow, cursorColumn] = shownCursor;
    const at = rows.slice(0, cursorRow).reduce((sum, row) => sum + row.length + 1, 0) +
      cursorColumn;
    setText(beforeCursor, text.slice(0, at));
    cursor.textContent = text[at];
    setText(afterCursor, text.slice(at + 1));
    if (!beforeFirstFrame) {
      placeKeyboard();
    }
  }

  // The input stands on the cursor, where a phone shows what is composed.
  function placeKeyboard() {
    keyboard.style.left = `${cursor.offsetLeft}px`;
    keyboard.style.top = `${cursor.offsetTop}px`;
    keepCursorInView();
  }

  // Where 80 columns do not fit, the window scrolls sideways: keep the
  // cursor's column in view, with a few columns to spare on either side.
  function keepCursorInView() {
    const view = document.getElementById('window');
    const spare = 4 * cursor.offsetWidth;
    const left = cursor.offsetLeft - view.scrollLeft;
    if (left < spare) {
      view.scrollLeft = Math.max(0, cursor.offsetLeft - spare);
    } else if (left + cursor.offsetWidth + spare > view.clientWidth) {
      view.scrollLeft = cursor.offsetLeft + cursor.offsetWidth + spare - view.clientWidth;
    }
  }

  function svgElement(name, attributes) {
    const element = document.createElementNS(svgNamespace, name);
    for (const [attribute, value] of Object.entries(attributes)) {
      element.setAttribute(attribute, value);
    }
    return element;
  }

  function fitDrawing() {
    if (drawn === null) {
      return;
    }
    if (besideScreen.matches) {
      drawing.setAttribute('viewBox', `0 0 ${drawn.width} ${drawn.height}`);
    } else {
      // One label's height of margin all round.
      const [left, top, width, height] = drawn.bounds;
      const margin = 16;
      drawing.setAttribute('viewBox', `${left - margin} ${top - margin} ${width + 2 * margin} ` +
        `${height + 2 * margin}`);
    }
  }

  // The drawing as a frame's outcome holds it (its space, line width,
  // bounds, lines and labels), or null for none.
  function drawTriangles(shown) {
    drawn = shown;
    drawing.replaceChildren();
    drawing.toggleAttribute('hidden', drawn === null);
    if (drawn === null) {
      drawing.removeAttribute('viewBox');
      return;
    }
    const { lineWidth } = drawn;
    for (const { x1, y1, x2, y2, dashed } of drawn.lines) {
      const line = svgElement('line', { x1, y1, x2, y2, 'stroke-width': lineWidth });
      if (dashed) {
        line.setAttribute('stroke-dasharray', `${4 * lineWidth} ${3 * lineWidth}`);
        line.classList.add('second');
      }
      drawing.append(line);
    }
    for (const { text, x, y } of drawn.labels) {
      const label = svgElement('text', { x, y });
      label.textContent = text;
      drawing.append(label);
    }
    fitDrawing();
  }

  besideScreen.addEventListener('change', fitDrawing);

  // The input holds what is typed, so that a screen reader reads it back;
  // while nothing is, the placeholder.
  function resetKeyboard() {
    keyboard.value = typed || placeholder;
    const at = typed ? typedCursor : placeholder.length;
    keyboard.setSelectionRange(at, at);
  }

  // The screen's rows without their trailing blanks, down to the last row
  // that is not blank, as the desktop window copies them.
  function trimmedLines(text) {
    return text.split('\n').map((line) => line.trimEnd()).join('\n').trimEnd();
  }

  function focusKeyboard() {
    if (running()) {
      keyboard.focus({ preventScroll: true });
    }
  }

  // After the first prompt, so that it costs the start nothing: the service
  // worker keeps the page's files for opening with no network. Not for the
  // single file, which is opened from a file.
  function keepForOffline() {
    if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  }

  // The caption, the colours and the About box: a frame's `window`. The key
  // help's lines below the About box's title, an empty line ending a paragraph.
  function configure({ caption, background, text, about: aboutText, keyHelp }) {
    document.title = caption;
    document.documentElement.style.setProperty('--background', `rgb(${background.join(', ')})`);
    document.documentElement.style.setProperty('--text', `rgb(${text.join(', ')})`);
    aboutTitle.textContent = aboutText;
    while (aboutTitle.nextSibling) {
      aboutTitle.nextSibling.remove();
    }
    for (const paragraph of keyHelp.join('\n').trim().split('\n\n')) {
      const p = document.createElement('p');
      p.textContent = paragraph.split('\n').join(' ');
      about.append(p);
    }
  }

  // After the first prompt: what the page says in words, its link, its table
  // for phones and its printed page (page_later.js, in solvance-extras.js with
  // its WebAssembly), which weighs nothing before the first prompt. The frames
  // that tell of an outcome or a refused line wait for it.
  let later = null;
  const framesForLater = [];
  function loadLater() {
    const start = () => createSolvanceExtras().then((extras) => {
      later = solvanceLater(extras, { forward: (text) => forward(textEvent, text), focusKeyboard,
        cursor }, framesForLater);
    }).catch(() => {});
    if (typeof createSolvanceExtras === 'function') {
      start();
    } else {
      const script = document.head.appendChild(document.createElement('script'));
      script.src = 'solvance-extras.js';
      script.onload = start;
    }
  }

  // Draws a frame as pageFrame (page_frame.h) writes it.
  function showFrame(frame) {
    if (frame.window) {
      configure(frame.window);
    }
    if (frame.outcome) {
      drawTriangles(frame.outcome.drawing);
      showDetails(frame.outcome.triangles);
      given = frame.outcome.given;
      delete details.dataset.working;
    }
    if (frame.outcome || frame.refused) {
      if (later) {
        later.show(frame);
      } else {
        framesForLater.push(frame);
      }
    }
    drawScreen(frame.rows, frame.cursor);
    statusLine.hidden = !frame.status.shown;
    statusLine.textContent = frame.status.text;
    const { aboutShown } = frame;
    about.hidden = !aboutShown;
    details.hidden = !frame.detailsShown;
    showWorking();
    if (frame.field.prompt !== '') {
      keyboard.setAttribute('aria-label', frame.field.prompt);
    }
    typed = frame.field.typed;
    typedCursor = frame.field.cursor;
    if (!keyboard.classList.contains('composing')) {
      resetKeyboard();
    }
    // The About box takes the focus while it is up, and gives it back.
    if (aboutShown && !aboutWasShown) {
      about.focus();
    } else if (!aboutShown && aboutWasShown) {
      focusKeyboard();
    }
    aboutWasShown = aboutShown;
  }

  // --- what the program calls ------------------------------------------------

  const page = {
    show(frame) {
      showFrame(JSON.parse(frame));
    },

    record(bytes) {
      record.push(bytes);
    },

    // Writes the oldest event into heap[index...]: its kind, then its code
    // points. Returns how many were written, 0 when none waits, or minus the
    // room needed (taking nothing) when `capacity` is too small.
    takeEvent(heap, index, capacity) {
      if (events.length === 0) {
        return 0;
      }
      const { kind, content } = events[0];
      const codePoints = Array.from(content, (character) => character.codePointAt(0));
      if (codePoints.length + 1 > capacity) {
        return -(codePoints.length + 1);
      }
      events.shift();
      heap[index] = kind;
      heap.set(codePoints, index + 1);
      return codePoints.length + 1;
    },

    // Resolves once an event is queued.
    eventArrived() {
      if (events.length > 0) {
        return Promise.resolve();
      }
      if (!offlineKept) {
        offlineKept = true;
        keepForOffline();
        loadLater();
      }
      setState('waiting');
      return new Promise((resolve) => {
        wakeProgram = resolve;
      });
    },
  };

  // --- the keyboard ------------------------------------------------------------

  function keyName(event) {
    if (event.altKey || event.metaKey || event.ctrlKey) {
      return null;
    }
    return namedKeys.has(event.key) ? event.key : null;
  }

  document.addEventListener('keydown', (event) => {
    if (!running() || event.isComposing || event.keyCode === 229) {
      return;
    }
    const onControl = event.target instanceof HTMLButtonElement ||
      event.target instanceof HTMLElement && event.target.tagName === 'SUMMARY';
    if (onControl && (event.key === 'Enter' || event.key === ' ' || event.key === 'Tab')) {
      return;
    }
    const name = keyName(event);
    if (name !== null) {
      event.preventDefault();
      forward(keyEvent, name);
    } else if (event.target !== keyboard && event.key.length === 1 && !event.ctrlKey &&
               !event.metaKey) {
      // The character itself then arrives at the input.
      focusKeyboard();
    }
  });

  keyboard.addEventListener('beforeinput', (event) => {
    switch (event.inputType) {
      case 'insertText':
        event.preventDefault();
        forward(textEvent, event.data ?? '');
        break;
      case 'insertLineBreak':
      case 'insertParagraph':
        event.preventDefault();
        forward(keyEvent, 'Enter');
        break;
      case 'deleteContentBackward':
        event.preventDefault();
        forward(keyEvent, 'Backspace');
        break;
      case 'deleteContentForward':
        event.preventDefault();
        forward(keyEvent, 'Delete');
        break;
      case 'insertFromDrop':
        event.preventDefault();
        forward(textEvent, event.dataTransfer?.getData('text/plain') ?? '');
        break;
      case 'insertCompositionText':
      case 'deleteCompositionText':
      case 'insertFromComposition':
        break; // the input method's own preview, taken whole at compositionend
      default:
        event.preventDefault();
    }
  });

  keyboard.addEventListener('compositionstart', () => {
    keyboard.classList.add('composing');
  });

  keyboard.addEventListener('compositionend', (event) => {
    keyboard.classList.remove('composing');
    forward(textEvent, event.data ?? '');
    resetKeyboard();
  });

  keyboard.addEventListener('input', (event) => {
    if (!event.isComposing) {
      resetKeyboard();
    }
  });

  // A selection is copied without the blanks that pad the rows; the Copy
  // button copies the whole screen so, through the clipboard's own interface,
  // or, where the browser has none or refuses it, by a copy command.
  let copyWholeScreen = false;
  document.addEventListener('copy', (event) => {
    const text = copyWholeScreen ? screen.textContent : window.getSelection().toString();
    copyWholeScreen = false;
    if (text !== '') {
      event.preventDefault();
      event.clipboardData.setData('text/plain', trimmedLines(text));
    }
  });

  document.getElementById('copy').addEventListener('click', () => {
    const copyCommand = () => {
      copyWholeScreen = true;
      document.execCommand('copy');
    };
    if (navigator.clipboard) {
      navigator.clipboard.writeText(trimmedLines(screen.textContent)).catch(copyCommand);
    } else {
      copyCommand();
    }
    focusKeyboard();
  });

  document.getElementById('save').addEventListener('click', () => {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob(record, { type: 'text/plain' }));
    link.download = 'solvance-session.txt';
    link.click();
    URL.revokeObjectURL(link.href);
    focusKeyboard();
  });

  document.getElementById('end').addEventListener('click', () => {
    forward(closeEvent, 'End');
  });

  document.addEventListener('paste', (event) => {
    if (!running()) {
      return;
    }
    event.preventDefault();
    forward(textEvent, event.clipboardData?.getData('text/plain') ?? '');
  });

  // A click or tap on the window gives it the keyboard, unless text is being selected to copy.
  document.getElementById('window').addEventListener('click', () => {
    if (window.getSelection().isCollapsed) {
      focusKeyboard();
    }
  });

  about.addEventListener('click', (event) => {
    event.stopPropagation();
    forward(keyEvent, 'Escape');
    focusKeyboard();
  });

  for (const button of document.querySelectorAll('#keys button[data-key]')) {
    button.addEventListener('click', () => {
      forward(keyEvent, button.dataset.key);
      focusKeyboard();
    });
  }

  // --- sessions ----------------------------------------------------------------

  async function runSessions(program) {
    for (;;) {
      record = [];
      typed = '';
      drawTriangles(null);
      ended.hidden = true;
      setState('working');
      resetKeyboard();
      focusKeyboard();
      await program.ccall('runSolvanceSession', 'number', [], [], { async: true });
      setState('ended');
      about.hidden = true;
      ended.hidden = false;
      again.focus();
      await new Promise((resolve) => {
        again.addEventListener('click', resolve, { once: true });
      });
      events.length = 0;
    }
  }

  function fail(error) {
    setState('failed');
    const hint = location.protocol === 'file:'
      ? '\n  Opened as a file, this page cannot load solvance.wasm: serve this folder\n' +
        '  with any web server, or open ../single/solvance.html, the page in one file.\n'
      : '';
    setText(beforeCursor, `\n  Solvance stopped: ${error}\n${hint}`);
    cursor.textContent = '';
    setText(afterCursor, '');
  }

  // The WebAssembly compiles while it downloads, from as soon as the opening
  // screen is drawn (see below); the program takes that module rather than
  // fetching it again. A server that does not send it as application/wasm
  // costs the streaming only.
  let compiledModule = null;
  function instantiateEarlyModule(imports, receiveInstance) {
    compiledModule
      .catch(() => fetch('solvance.wasm').then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.compile(bytes)))
      .then((module) => WebAssembly.instantiate(module, imports)
        .then((instance) => receiveInstance(instance, module)))
      .catch(fail);
    return {};
  }

  function startProgram() {
    if (typeof createSolvance !== 'function') {
      fail('solvance.js did not load');
      return;
    }
    const options = { page, onAbort: fail };
    if (compiledModule !== null) {
      options.instantiateWasm = instantiateEarlyModule;
    }
    createSolvance(options).then(runSessions).catch(fail);
  }

  const opening = document.getElementById('opening-screen')?.textContent;
  if (opening) {
    beforeFirstFrame = true;
    page.show(opening);
    setState('starting');
    // Placing and focusing the input lay the page out, which its first frame
    // does anyway: they wait for it rather than lay it out twice.
    requestAnimationFrame(() => {
      beforeFirstFrame = false;
      placeKeyboard();
      focusKeyboard();
    });
  }
  // solvance.js is deferred, so that the opening screen does not wait for it;
  // the single file holds the program itself, its WebAssembly inside, run
  // before this script.
  const program = document.getElementById('program');
  if (typeof createSolvance === 'function' || program === null) {
    startProgram();
  } else {
    if (location.protocol.startsWith('http') && WebAssembly.compileStreaming) {
      compiledModule = WebAssembly.compileStreaming(fetch('solvance.wasm'));
    }
    program.addEventListener('load', startProgram);
    program.addEventListener('error', startProgram);
  }
})();
