// first_card.js: the short card of how to play that a new player's first start shows: three steps with a
// picture of a move, worded for touch or mouse; once closed it is never shown again (page_choices.js).
import { readChoices, storeChoice } from './page_choices.js';
import { storageProblemNow } from './storage.js';
import { text } from './texts.js';

const Svg = 'http://www.w3.org/2000/svg';

function svgElement(name, attributes) {
  const element = document.createElementNS(Svg, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  return element;
}

// A move drawn on a small board of 5 x 3 cells: the ball that jumps, the path of free cells it takes
// round a wall of balls, and the cell tapped, with the ball's place there shown faint.
function drawMove(svg) {
  const cell = 24;
  const cols = 5;
  const rows = 3;
  svg.setAttribute('viewBox', `0 0 ${cols * cell} ${rows * cell}`);
  for (let row = 0; row < rows; row++) {
    for (let col = 0; col < cols; col++) {
      svg.append(svgElement('rect', { x: col * cell + 1, y: row * cell + 1, width: cell - 2, height: cell - 2, rx: 3, class: 'card-cell' }));
    }
  }
  const centre = (index) => index * cell + cell / 2;
  // The wall the ball goes round.
  for (const row of [0, 1]) svg.append(svgElement('circle', { cx: centre(2), cy: centre(row), r: 8, class: 'card-wall' }));
  // The path: right along the bottom row and up to the target.
  const path = [[0, 1], [0, 2], [1, 2], [2, 2], [3, 2], [4, 2], [4, 1], [4, 0]];
  svg.append(svgElement('polyline', {
    points: path.map(([col, row]) => `${centre(col)},${centre(row)}`).join(' '),
    class: 'card-path',
  }));
  svg.append(svgElement('rect', { x: 4 * cell + 2, y: 2, width: cell - 4, height: cell - 4, rx: 3, class: 'card-target' }));
  svg.append(svgElement('circle', { cx: centre(4), cy: centre(0), r: 8, class: 'card-arrived' }));
  // The selected ball, lifted as it jumps.
  svg.append(svgElement('circle', { cx: centre(0), cy: centre(1) - 3, r: 8, class: 'card-ball' }));
}

export function createFirstCard(showModal, openHelp) {
  const dialog = document.getElementById('first-card');
  const touch = window.matchMedia('(pointer: coarse)').matches;
  const picture = document.getElementById('first-card-picture');
  drawMove(picture);
  const steps = [
    touch ? 'page.card.select_touch' : 'page.card.select_mouse',
    touch ? 'page.card.move_touch' : 'page.card.move_mouse',
    'page.card.shape',
  ];
  document.getElementById('first-card-steps').replaceChildren(
    ...steps.map((name) => {
      const item = document.createElement('li');
      item.dataset.text = name;
      item.textContent = text(name);
      return item;
    }),
  );

  // Shown at a new player's first start only: no card seen yet and no stored record of an earlier visit.
  // A browser that cannot store its closing would show it at every start, so it shows none there. Kept as
  // seen once it is closed, whichever way.
  async function showIfFirst(hadRecord) {
    if (hadRecord || readChoices().firstCardSeen || storageProblemNow()) return;
    const answer = await showModal(dialog);
    storeChoice('firstCardSeen', true);
    if (answer === 'help') await openHelp('how_to_play');
  }

  return { showIfFirst };
}
