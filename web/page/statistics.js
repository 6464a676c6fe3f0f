// statistics.js: the Statistics dialog: the figures the game counted for each game type, a tab per type,
// and two pictures drawn as SVG at the size the dialog gives them (a histogram of the scores, and the last
// games' scores with their running mean).

import { showModal } from './dialogs.js';
import * as texts from './texts.js';

const byId = (id) => document.getElementById(id);
const SvgNamespace = 'http://www.w3.org/2000/svg';
// The pictures' height in CSS pixels and their text's size: the browser's zoom enlarges both.
const PictureHeight = 150;
const LabelSize = 12;
const Gap = 6;

function svg(name, attributes = {}, text = null) {
  const element = document.createElementNS(SvgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  if (text !== null) element.textContent = text;
  return element;
}

function clockText(seconds) {
  const hours = Math.floor(seconds / 3600);
  const minutes = String(Math.floor(seconds / 60) % 60).padStart(2, '0');
  return `${hours}:${minutes}:${String(seconds % 60).padStart(2, '0')}`;
}

function days(count) {
  return texts.plural('statistics.days', count);
}

function dateText(seconds) {
  return new Date(seconds * 1000).toLocaleDateString();
}

// The figures of one type as terms and their values.
function figureRows(type) {
  const rows = [[texts.text('statistics.games_played'), String(type.games)]];
  if (type.games > 0) {
    rows.push(
      [texts.text('statistics.mean'), type.mean.toFixed(1)],
      [texts.text('statistics.median'), type.median.toFixed(1)],
      [texts.text('statistics.best'), texts.filled('statistics.best.value', { score: type.best, date: dateText(type.bestEndedAt) })],
      [texts.text('statistics.time_played'), clockText(type.totalSeconds)],
      [texts.text('statistics.moves_per_game'), type.movesPerGame.toFixed(1)],
    );
  }
  return rows;
}

function dailyRows(type) {
  return [
    [texts.text('statistics.days_played'), String(type.dailyDays)],
    [texts.text('statistics.current_streak'), days(type.currentStreak)],
    [texts.text('statistics.longest_streak'), days(type.longestStreak)],
    [texts.text('statistics.best_daily'), type.bestDaily < 0 ? texts.text('statistics.none_yet') : String(type.bestDaily)],
  ];
}

function fillList(list, rows) {
  list.replaceChildren(
    ...rows.flatMap(([term, value]) => {
      const dt = document.createElement('dt');
      dt.textContent = term;
      const dd = document.createElement('dd');
      dd.textContent = value;
      return [dt, dd];
    }),
  );
}

// The frame both pictures share: the plot's area inside the picture, the axes, and the highest value
// written at the top of the value axis.
function startPlot(picture, width, highest) {
  const left = String(highest).length * LabelSize * 0.62 + Gap * 2;
  const area = { left, right: width - Gap, top: LabelSize, bottom: PictureHeight - LabelSize * 2 };
  const middle = (area.top + area.bottom) / 2;
  picture.append(
    svg('line', { x1: area.left, y1: area.top, x2: area.right, y2: area.top, class: 'grid' }),
    svg('line', { x1: area.left, y1: middle, x2: area.right, y2: middle, class: 'grid' }),
    svg('line', { x1: area.left, y1: area.top, x2: area.left, y2: area.bottom, class: 'axis' }),
    svg('line', { x1: area.left, y1: area.bottom, x2: area.right, y2: area.bottom, class: 'axis' }),
    svg('text', { x: area.left - Gap, y: area.top + LabelSize / 3, 'text-anchor': 'end' }, String(highest)),
    svg('text', { x: area.left - Gap, y: area.bottom + LabelSize / 3, 'text-anchor': 'end' }, '0'),
  );
  return area;
}

function noGames(picture, width) {
  picture.append(svg('text', { x: width / 2, y: PictureHeight / 2, 'text-anchor': 'middle' }, texts.text('statistics.no_games')));
}

// One bar per range of scores, as tall as its count of games; each bar says its range and count.
function drawHistogram(picture, width, type) {
  if (type.bins.length === 0) return noGames(picture, width);
  const most = Math.max(1, ...type.bins);
  const area = startPlot(picture, width, most);
  const barWidth = (area.right - area.left) / type.bins.length;
  const widest = String(type.binStart + type.binWidth * type.bins.length).length * LabelSize * 0.62 + Gap;
  const labelEvery = Math.max(1, Math.ceil(widest / barWidth));
  type.bins.forEach((count, bin) => {
    const low = type.binStart + type.binWidth * bin;
    const x = area.left + barWidth * bin;
    const height = ((area.bottom - area.top) * count) / most;
    const bar = svg('rect', { x: x + 1, y: area.bottom - height, width: Math.max(1, barWidth - 2), height, class: 'score-bar' });
    bar.append(svg('title', {}, texts.plural('statistics.bar', count, { low, high: low + type.binWidth - 1 })));
    picture.append(bar);
    if (bin % labelEvery === 0) picture.append(svg('text', { x, y: area.bottom + LabelSize + 2 }, String(low)));
  });
}

// The scores of the latest games from the oldest on the left, and their running mean over them.
function drawRecent(picture, width, type) {
  if (type.recent.length === 0) return noGames(picture, width);
  const highest = Math.max(1, ...type.recent);
  const area = startPlot(picture, width, highest);
  const steps = Math.max(1, type.recent.length - 1);
  const point = (value, i) => `${area.left + ((area.right - area.left) * i) / steps},${area.bottom - ((area.bottom - area.top) * value) / highest}`;
  picture.append(
    svg('polyline', { points: type.recent.map(point).join(' '), class: 'score-line' }),
    svg('polyline', { points: type.recentMeans.map(point).join(' '), class: 'mean-line' }),
  );
  if (type.recent.length === 1) {
    const [x, y] = point(type.recent[0], 0).split(',');
    picture.append(svg('circle', { cx: x, cy: y, r: 3, class: 'score-dot' }));
  }
  const y = area.bottom + LabelSize + 2;
  picture.append(
    svg('text', { x: area.left, y }, texts.text('statistics.key.oldest')),
    svg('text', { x: area.right, y, 'text-anchor': 'end', class: 'mean-key' }, texts.text('statistics.key.mean')),
    svg('text', { x: area.right - LabelSize * 7.5, y, 'text-anchor': 'end', class: 'score-key' }, texts.text('statistics.key.score')),
  );
}

// The picture's words for a screen reader: what a sighted player reads off it.
function histogramSummary(type) {
  if (type.bins.length === 0) return texts.text('statistics.histogram.empty');
  const most = type.bins.indexOf(Math.max(...type.bins));
  const low = type.binStart + type.binWidth * most;
  return texts.plural('statistics.histogram.summary', type.games, { games: type.games, width: type.binWidth, start: type.binStart, most: type.bins[most], low, high: low + type.binWidth - 1 });
}

function recentSummary(type) {
  if (type.recent.length === 0) return texts.text('statistics.recent.empty');
  const last = type.recent.length - 1;
  return texts.plural('statistics.recent.summary', type.recent.length, { latest: type.recent[last], mean: type.recentMeans[last].toFixed(1) });
}

function drawPicture(picture, draw, type, summary) {
  const width = Math.max(200, Math.floor(picture.parentElement.clientWidth));
  picture.replaceChildren(svg('title', {}, summary(type)));
  picture.setAttribute('width', width);
  picture.setAttribute('height', PictureHeight);
  picture.setAttribute('viewBox', `0 0 ${width} ${PictureHeight}`);
  picture.setAttribute('aria-label', summary(type));
  draw(picture, width, type);
}

// onExport(): "Export statistics..." (file_commands.js hands the CSV over as a download).
export function createStatistics({ onExport }) {
  const dialog = byId('statistics-dialog');
  const tabs = byId('statistics-tabs');
  const state = { figures: null, chosen: 0 };

  function tabButtons() {
    return [...tabs.querySelectorAll('[role=tab]')];
  }

  function render() {
    const type = state.figures.types[state.chosen];
    tabButtons().forEach((tab, i) => {
      tab.setAttribute('aria-selected', String(i === state.chosen));
      tab.tabIndex = i === state.chosen ? 0 : -1;
    });
    byId('statistics-panel').setAttribute('aria-labelledby', `statistics-tab-${state.chosen}`);
    fillList(byId('statistics-figures'), figureRows(type));
    fillList(byId('statistics-daily'), dailyRows(type));
    drawPicture(byId('statistics-histogram'), drawHistogram, type, histogramSummary);
    drawPicture(byId('statistics-recent'), drawRecent, type, recentSummary);
  }

  function choose(index, focus) {
    state.chosen = (index + state.figures.types.length) % state.figures.types.length;
    render();
    if (focus) tabButtons()[state.chosen].focus();
  }

  // The tabs as a WAI-ARIA tab list: a click or the arrows choose a type.
  tabs.addEventListener('click', (event) => {
    const tab = event.target.closest('[role=tab]');
    if (tab) choose(tabButtons().indexOf(tab), false);
  });
  tabs.addEventListener('keydown', (event) => {
    const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
    if (step === undefined) return;
    event.preventDefault();
    choose(state.chosen + step, true);
  });
  byId('statistics-export').addEventListener('click', () => onExport());
  window.addEventListener('resize', () => {
    if (dialog.open && state.figures) render();
  });

  return {
    // Shows the figures (the game's JSON) and resolves once the dialog is closed.
    show(figuresText) {
      state.figures = JSON.parse(figuresText);
      tabs.replaceChildren(
        ...state.figures.types.map((type, i) => {
          const tab = document.createElement('button');
          tab.type = 'button';
          tab.id = `statistics-tab-${i}`;
          tab.setAttribute('role', 'tab');
          tab.setAttribute('aria-controls', 'statistics-panel');
          tab.textContent = type.name;
          return tab;
        }),
      );
      state.chosen = Math.min(Math.max(0, state.figures.type), state.figures.types.length - 1);
      const closed = showModal(dialog);
      // Drawn once the dialog has its width.
      render();
      tabButtons()[state.chosen].focus();
      return closed;
    },
  };
}
