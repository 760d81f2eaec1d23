// The page around Solvance's window. The program itself (solvance.js and
// solvance.wasm, built from app/web/*.cpp) runs the dialogue and calls the
// `page` object below: to set the caption and colours, to show a frame, to
// draw the solved triangles, and to take or wait for what the person types.
// This script draws the frames and the triangles (as SVG), turns the keyboard
// (hardware keys, phone keyboards, input methods, pastes) into events for the
// program, and runs a new session when the person asks.
//
// Until the program has loaded, the page shows the opening screen that the
// build took from it (opening_screen.h): the first prompt, which queues what
// is typed for the program, whose own first screen is the same.
//
// body[data-state] says where the program is: "loading", "starting" (the
// opening screen shows while the program loads), "working", "waiting" (for a
// key, with nothing queued), "ended" or "failed". Tests and the benchmark
// read it, and data-first-prompt-ms (from navigation to the first prompt on
// the page, taking keys), data-program-ms (to the program's first wait for a
// key) and data-answer-ms (from the last Enter to the next prompt).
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
  let detailsShown = null;
  const announcements = document.getElementById('announce');
  // Beside the screen the drawing is as tall as the screen, its top level with
  // the report; below it (a narrow page) it shows only what it draws.
  const besideScreen = window.matchMedia('(min-width: 1200px)');
  const svgNamespace = 'http://www.w3.org/2000/svg';
  let drawn = null;

  const element = (name, text, parent, scope) => {
    const made = parent.appendChild(document.createElement(name));
    made.textContent = text;
    made.scope = scope;
    return made;
  };

  // The program's lines of details as tables, one a triangle: its "Found ..."
  // line the caption, each "Label = value" line a row headed by its label,
  // a length's value split into feet and inches and decimal feet.
  function showDetails(text) {
    details.textContent = text ? '' : 'No triangle is shown.';
    let rows;
    for (const line of text.split('\n')) {
      const [label, value] = line.split(' = ');
      if (line.startsWith(' Found ')) {
        const table = element('table', '', details);
        element('caption', line.trim(), table);
        rows = table.createTHead().insertRow();
        for (const title of ['Detail', 'Feet and inches', 'Decimal feet']) {
          element('th', title, rows, 'col');
        }
        rows = table.createTBody();
      } else if (value) {
        const row = rows.insertRow();
        element('th', label.trim(), row, 'row');
        const cells = value.trim().replace(/ +/g, ' ').split('" ');
        cells.forEach((cell, i) => {
          element('td', cell + (i < cells.length - 1 ? '"' : ''), row).colSpan = 3 - cells.length;
        });
      }
    }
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
  let enterPressedAt = null;
  // From the opening screen to the page's first frame, which places the input.
  let beforeFirstFrame = false;

  function setState(state) {
    body.dataset.state = state;
  }

  function running() {
    return ['starting', 'working', 'waiting'].includes(body.dataset.state);
  }

  function notePromptShown() {
    if (body.dataset.firstPromptMs === undefined) {
      body.dataset.firstPromptMs = performance.now().toFixed(1);
    }
  }

  function forward(kind, content) {
    if (!running() || content === '') {
      return;
    }
    events.push({ kind, content });
    if (kind === keyEvent && content === 'Enter') {
      enterPressedAt = performance.now();
    }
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

  // `rows` is the grid's rows joined by line breaks, each 80 characters, every
  // one a single UTF-16 unit, so a column is an index into its row.
  function drawScreen(rows, cursorRow, cursorColumn) {
    if (cursorRow < 0) {
      setText(beforeCursor, rows);
      cursor.textContent = '';
      setText(afterCursor, '');
      return;
    }
    const at = rows.split('\n', cursorRow).reduce((sum, row) => sum + row.length + 1, 0) +
      cursorColumn;
    setText(beforeCursor, rows.slice(0, at));
    cursor.textContent = rows[at];
    setText(afterCursor, rows.slice(at + 1));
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
      drawing.setAttribute('viewBox', `0 0 ${drawn[0]} ${drawn[1]}`);
    } else {
      // One label's height of margin all round.
      const [left, top, width, height] = drawn.subarray(4, 8);
      const margin = 16;
      drawing.setAttribute('viewBox', `${left - margin} ${top - margin} ${width + 2 * margin} ` +
        `${height + 2 * margin}`);
    }
  }

  // `numbers` and `labelTexts` as flattenDrawing (web_drawing.h) lays them
  // out: the space, the line width, the bounds, the lines and the labels'
  // places; the labels' texts one a line. No numbers: no drawing.
  function drawTriangles(numbers, labelTexts) {
    drawn = numbers.length > 0 ? numbers : null;
    drawing.replaceChildren();
    drawing.toggleAttribute('hidden', drawn === null);
    if (drawn === null) {
      drawing.removeAttribute('viewBox');
      return;
    }
    const lineWidth = numbers[3];
    let at = 9;
    for (let i = 0; i < numbers[8]; ++i, at += 5) {
      const [x1, y1, x2, y2, dashed] = numbers.subarray(at, at + 5);
      const line = svgElement('line', { x1, y1, x2, y2, 'stroke-width': lineWidth });
      if (dashed) {
        line.setAttribute('stroke-dasharray', `${4 * lineWidth} ${3 * lineWidth}`);
        line.classList.add('second');
      }
      drawing.append(line);
    }
    const texts = labelTexts.split('\n');
    for (let i = 0; i < numbers[at]; ++i) {
      const label = svgElement('text', { x: numbers[at + 1 + 2 * i], y: numbers[at + 2 + 2 * i] });
      label.textContent = texts[i];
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

  // --- what the program calls ------------------------------------------------

  const page = {
    // keyHelp: the About box's lines below its title, an empty line ending
    // a paragraph.
    configure(caption, background, text, aboutText, keyHelp) {
      document.title = caption;
      document.documentElement.style.setProperty('--background', background);
      document.documentElement.style.setProperty('--text', text);
      aboutTitle.textContent = aboutText;
      while (aboutTitle.nextSibling) {
        aboutTitle.nextSibling.remove();
      }
      for (const paragraph of keyHelp.trim().split('\n\n')) {
        const p = document.createElement('p');
        p.textContent = paragraph.split('\n').join(' ');
        about.append(p);
      }
    },

    showDrawing(numbers, labelTexts) {
      drawTriangles(numbers, labelTexts);
    },

    show(rows, cursorRow, cursorColumn, statusShown, statusText, aboutShown, prompt, text, at,
      detailsOn, detailsText) {
      drawScreen(rows, cursorRow, cursorColumn);
      statusLine.hidden = !statusShown;
      statusLine.textContent = statusText;
      about.hidden = !aboutShown;
      details.hidden = !detailsOn;
      if (detailsText !== detailsShown) {
        detailsShown = detailsText;
        showDetails(detailsText);
      }
      if (prompt !== '') {
        keyboard.setAttribute('aria-label', prompt);
      }
      typed = text;
      typedCursor = at;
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
    },

    // Each outcome and reminder once, as a new paragraph of the live region.
    announce(text) {
      const p = document.createElement('p');
      p.textContent = text.split('\n').map((line) => line.trim()).filter((line) => line)
        .join('\n');
      announcements.replaceChildren(p);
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
      notePromptShown();
      const now = performance.now();
      if (body.dataset.programMs === undefined) {
        body.dataset.programMs = now.toFixed(1);
        keepForOffline();
      }
      if (enterPressedAt !== null) {
        body.dataset.answerMs = (now - enterPressedAt).toFixed(3);
        enterPressedAt = null;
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
  // button copies the whole screen so.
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
    copyWholeScreen = true;
    document.execCommand('copy');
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
      drawTriangles(new Float64Array(0), '');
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
    const { configure, show } = JSON.parse(opening);
    beforeFirstFrame = true;
    page.configure(...configure);
    page.show(...show);
    setState('starting');
    notePromptShown();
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
