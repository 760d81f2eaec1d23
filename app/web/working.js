// The working beside the page's details: each triangle's lengths in metres
// and in fractions of an inch as two more columns of its table (and its sides
// and area as rows below them), the steps that solved it as ordered lists
// below the table, and after a message why no triangle fits. The page loads
// this script with its program (solvance-working.js and .wasm, built from
// working_main.cpp) when the details are first shown; the single file holds
// both already. The text is the program's, pageWorking's (page_working.h),
// the same words and numbers the terminal shows; this script only sets it out,
// as text a screen reader reads like any other.
//
// solvanceWorking() resolves to setOut(details, given): it sets out the
// working of the pass given `given` (the six values of a frame's outcome) in
// the details section that page.js has just filled with the triangles' tables.
'use strict';

// Called by page.js, once this script has run.
async function solvanceWorking() {
  const program = await createSolvanceWorking();

  const working = (given) => {
    const text = program._solvanceWorking(...given, 16);
    if (text === 0) {
      throw new Error('out of memory');
    }
    try {
      return JSON.parse(program.UTF8ToString(text));
    } finally {
      program._free(text);
    }
  };

  const element = (name, text, parent) => {
    const made = parent.appendChild(document.createElement(name));
    made.textContent = text;
    return made;
  };

  // A length or an angle is never broken between its feet and inches or its
  // degrees and minutes: 8' 0.00", 30º 0.00'.
  const unbroken = (line) => line.replace(/(['º]) (?=\d)/g, '$1\u00a0');

  // Metres and the fraction beside each length, then the sides and the area.
  function addLengths(table, { lengths, sides, area }, fraction) {
    const titles = table.tHead.rows[0];
    for (const title of ['Metres', `To 1/${fraction} inch`]) {
      element('th', title, titles).scope = 'col';
    }
    const [kind, ...rows] = table.tBodies[0].rows;
    kind.cells[1].colSpan = 4;
    // The tape's reading, and what its rounding left (on a line of its own
    // where the page is narrow).
    const addTape = (row, { metres, fraction: tape, remainder }) => {
      element('td', metres, row);
      element('span', remainder, element('td', tape, row)).className = 'remainder';
    };
    rows.forEach((row, index) => addTape(row, lengths[index]));
    const more = table.createTBody();
    const row = (label, ...cells) => {
      const shown = more.insertRow();
      element('th', label, shown).scope = 'row';
      for (const cell of cells) {
        element('td', cell, shown);
      }
      return shown;
    };
    for (const side of sides) {
      addTape(row(side.label, `${side.feet}', ${side.inches}"`, side.decimalFeet), side);
    }
    // The square metres may wrap before their unit, where the page is narrow.
    row('Area', '', '', `${area} sq m`, '').cells[3].className = 'area';
  }

  // A group of steps as an ordered list numbered on from the group before:
  // each step's first line says what it finds, the formula follows, then the
  // numbers put in and the result.
  function addGroup({ heading: words, start, steps }, parent) {
    if (words !== null) {
      element('h3', words, parent);
    }
    const list = element('ol', '', parent);
    list.start = start;
    list.className = 'steps';
    for (const lines of steps) {
      const item = element('li', '', list);
      lines.forEach((line, index) => {
        const shown = element(index === 0 ? 'strong' : 'span', unbroken(line), item);
        if (index > 1) {
          shown.className = 'then';
        }
      });
    }
  }

  return (details, given) => {
    const { fraction, triangles, steps, noTriangle } = working(given);
    const tables = [...details.querySelectorAll('table')];
    if (tables.length === triangles.length) {
      tables.forEach((table, index) => addLengths(table, triangles[index], fraction));
    }
    // After each triangle's table its steps: those shared by two triangles
    // and the first triangle's below the first, the second's below the
    // second; after a message, below the line that says no triangle is shown.
    const places = [];
    const place = (index) => {
      if (places[index] === undefined) {
        places[index] = document.createElement('div');
        places[index].className = 'working';
        if (tables[index]) {
          tables[index].after(places[index]);
        } else {
          details.append(places[index]);
        }
      }
      return places[index];
    };
    const second = tables.length === 2 ? 1 : 0;
    if (noTriangle !== null) {
      element('h2', noTriangle.heading, place(0));
      element('p', unbroken(noTriangle.text), place(0));
    }
    if (steps !== null) {
      element('h2', steps.heading, place(0));
      for (const group of steps.groups) {
        addGroup(group, place(group.triangle === 2 ? second : 0));
      }
      if (steps.note !== null) {
        element('p', steps.note, place(second));
      }
    }
  };
}
