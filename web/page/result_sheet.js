// result_sheet.js: a game's end as one sheet: the final score and moves, the place in the table (or how far
// the table's last row is), the name field while the score enters, the table with the new row marked, and
// Play again, Share, Statistics and Close. The game's C++ still makes its calls of a game's end in their
// order (the name asked, the table shown, "Play again?"), and the sheet answers each in turn: a button
// pressed while the name is asked gives the name and, once the question comes, that answer.
import { resetNameEntry } from './dialogs.js';
import { filled, ordinalForm, plural, text } from './texts.js';

const byId = (id) => document.getElementById(id);

// WebAskPlayAgain's answers (web/page_calls.h).
export const SheetAnswers = Object.freeze({ close: 0, yes: 1, statistics: 2 });

// "score=N;moves=N;hints=N;" as numbers.
function finishedOf(fields) {
  return Object.fromEntries(fields.split(';').filter(Boolean).map((pair) => pair.split('=')).map(([name, value]) => [name, Number(value)]));
}

// The place as a whole sentence per ordinal form of the language in force ("3rd of 10 in the table").
const PlaceTexts = Object.freeze({
  one: 'page.result.place.one',
  two: 'page.result.place.two',
  few: 'page.result.place.few',
  other: 'page.result.place.other',
});

// The place to show: "3rd of 10 in the table", or what the table's last row needs.
export function placeText(rows, row, score) {
  if (row >= 0) return filled(PlaceTexts[ordinalForm(row + 1)] ?? PlaceTexts.other, { place: row + 1, rows: rows.length });
  const last = rows.length ? Number(rows[rows.length - 1].score) : 0;
  return plural('page.result.short', Math.max(1, last - score + 1));
}

// leaderRows(text): the table's rows as main.js reads them; share(line): Share's line shared; closed(): the
// sheet was closed with the board left finished.
export function createResultSheet({ leaderRows, share, closed }) {
  const sheet = byId('result-sheet');
  const nameBox = byId('result-name');
  const nameEntry = byId('name-entry');
  // The game's end under way: its finished game, the table's rows, the new row, the name given, Share's
  // line, the ask that waits for the player ({ kind: 'name' | 'question', resolve }) and an answer chosen
  // before its question came.
  let end = null;

  function begin(finishedText) {
    if (end) return;
    end = { finished: finishedOf(finishedText), rows: [], row: -1, name: null, line: '', waiting: null, chosen: null };
    resetNameEntry();
    nameBox.hidden = true;
    byId('result-rows').replaceChildren();
    byId('result-place').textContent = '';
    const { score, moves, hints } = end.finished;
    let figures = filled('page.result.figures', { score, moves: plural('page.result.moves', moves) });
    if (hints > 0) figures += ` · ${plural('page.result.hints', hints)}`;
    byId('result-figures').textContent = figures;
    sheet.showModal();
  }

  function showTable() {
    const body = byId('result-rows');
    body.replaceChildren();
    end.rows.forEach((row, index) => {
      const line = document.createElement('tr');
      const mine = index === end.row;
      const name = mine && end.name === null ? nameEntry.value || text('page.result.new_row') : row.name;
      for (const [words, kind] of [[`${index + 1}.`, 'place'], [name, 'name'], [row.score, 'score'], [row.time, 'time']]) {
        const cell = document.createElement('td');
        cell.className = kind;
        cell.textContent = words;
        line.append(cell);
      }
      if (mine) {
        line.className = 'new-row';
        line.setAttribute('aria-current', 'true');
      }
      body.append(line);
    });
    byId('result-place').textContent = placeText(end.rows, end.row, end.finished.score);
  }

  function finish(answer) {
    const waiting = end.waiting;
    end.waiting = null;
    if (answer !== 'statistics') {
      end = null;
      sheet.close();
      if (answer === 'close') closed();
    }
    waiting.resolve(SheetAnswers[answer]);
  }

  // A button, Enter in the name field ('name') or Escape ('close').
  function answer(value) {
    if (!end) return;
    const waiting = end.waiting;
    if (waiting?.kind === 'name') {
      end.name = nameEntry.value;
      nameBox.hidden = true;
      showTable();
      end.waiting = null;
      if (value !== 'name') end.chosen = value;
      else byId('result-play-again').focus();
      waiting.resolve(end.name);
    } else if (waiting?.kind === 'question' && value === 'share') {
      share(end.line);
    } else if (waiting?.kind === 'question' && value !== 'name') {
      finish(value);
    } else if (value !== 'name') {
      end.chosen = value;
    }
  }

  sheet.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-answer]');
    if (button) answer(button.dataset.answer);
  });
  // Escape is Close (the name typed so far is kept); the sheet closes only through its answers.
  sheet.addEventListener('cancel', (event) => {
    event.preventDefault();
    answer('close');
  });
  nameEntry.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing) return;
    event.preventDefault();
    answer('name');
  });
  nameEntry.addEventListener('input', () => {
    if (end?.waiting?.kind === 'name') showTable();
  });

  return {
    get open() {
      return end !== null;
    },
    // The score entered the table: its row is the new one with no name yet; resolves with the name given.
    askName(finishedText, leadersText) {
      begin(finishedText);
      end.rows = leaderRows(leadersText);
      end.row = end.rows.findLastIndex((row) => Number(row.score) === end.finished.score && row.name === '');
      nameBox.hidden = false;
      showTable();
      nameEntry.focus();
      return new Promise((resolve) => {
        end.waiting = { kind: 'name', resolve };
      });
    },
    // The table as the game stored it (merged with what other tabs stored), the new row marked by its name.
    showLeaders(leadersText, finishedText) {
      begin(finishedText);
      end.rows = leaderRows(leadersText);
      end.row = end.name === null ? -1 : end.rows.findLastIndex((row) => Number(row.score) === end.finished.score && row.name === end.name);
      showTable();
      if (end.waiting === null && end.chosen === null) byId('result-play-again').focus();
    },
    // "Play again?": SheetAnswers' value, once the player has chosen (or at once when they already have).
    askPlayAgain(line) {
      end.line = line;
      return new Promise((resolve) => {
        end.waiting = { kind: 'question', resolve };
        const chosen = end.chosen;
        end.chosen = null;
        if (chosen === 'share') share(line);
        else if (chosen) finish(chosen);
        // Asked again after Statistics, the answer is at hand once more.
        if (!chosen) byId('result-play-again').focus();
      });
    },
  };
}
