// sound.test.mjs: the four sounds through Web Audio, with the Windows program's cut-off and no-stop rules.
// A recording stand-in for the browser's AudioContext (the platform) notes what the page asks it to play.
import { statSync } from 'node:fs';
import path from 'node:path';
import { test, expect, position, siteDir } from '../harness.mjs';

const fakeAudio = () => {
  window.played = [];
  class FakeSource {
    connect() {}
    start() {
      window.played.push(`start ${this.buffer.bytes}`);
      // A sound plays for 600 ms, then ends as a real one would: long enough that a second click, with
      // the poll's own wait before it, still comes while it plays on a busy machine.
      this.timer = setTimeout(() => this.onended && this.onended(), 600);
    }
    stop() {
      clearTimeout(this.timer);
      window.played.push('stop');
    }
  }
  window.AudioContext = class {
    constructor() {
      this.state = 'suspended';
      this.destination = {};
    }
    resume() {
      this.state = 'running';
      return Promise.resolve();
    }
    decodeAudioData(bytes) {
      return Promise.resolve({ bytes: bytes.byteLength });
    }
    createBufferSource() {
      return new FakeSource();
    }
  };
};

test('moves, explosions and a refused move sound as in Windows', async ({ game, page }, testInfo) => {
  const size = (name) => statSync(path.join(siteDir, 'sound', `${name}.wav`)).size;
  await page.addInitScript(fakeAudio);
  // A wall of balls around (8, 0) leaves it out of reach; the move of (0, 2) to (0, 3) is two cells.
  const rows = ['1......2.', '........2', '3........', '', '', '', '44.44....', '..4......'];
  await game.open({ record: position(testInfo, rows, { move: 40 }) });
  await game.useTestSkin();
  await page.evaluate(() => (window.played = []));
  await game.clickCell(0, 0);
  await game.clickCell(8, 0);
  await expect.poll(() => page.evaluate(() => window.played)).toEqual([`start ${size('cantmove')}`]);
  // A second refusal while the first still sounds is dropped (no stop).
  await game.clickCell(8, 0);
  await page.waitForTimeout(50);
  expect(await page.evaluate(() => window.played)).toEqual([`start ${size('cantmove')}`]);

  // Each step of a move starts "move" afresh, cutting off what plays.
  await page.waitForTimeout(650);
  await page.evaluate(() => (window.played = []));
  await game.clickCell(0, 2);
  await game.clickCell(3, 2);
  await expect.poll(() => game.row(2)).toBe('...3.....');
  const move = `start ${size('move')}`;
  expect(await page.evaluate(() => window.played)).toEqual([move, 'stop', move, 'stop', move]);

  // An explosion starts "destroy" once, cutting off the move's sound.
  await page.evaluate(() => (window.played = []));
  await game.clickCell(2, 7);
  await game.clickCell(2, 6);
  await expect.poll(() => game.score()).toBe(5);
  const played = await page.evaluate(() => window.played);
  expect(played.filter((entry) => entry === `start ${size('destroy')}`)).toHaveLength(1);
  expect(played.slice(-2)).toEqual(['stop', `start ${size('destroy')}`]);
  expect(game.errors).toEqual([]);
});
