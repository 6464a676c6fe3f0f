// sound.js: the four sound effects through Web Audio, one at a time as the Windows program plays them.
//
// SoundCutOff cuts off a playing sound and starts at once; SoundNoStop drops the request while another
// sound still plays. Browsers let a page make sound only after a gesture of the player, so the audio
// context is made at the first press or key; requests before it are dropped, not played late.

import { SoundNoStop } from './ids.js';

export const SoundNames = ['move', 'destroy', 'jump', 'cantmove'];

export function createSound(baseUrl) {
  const files = new Map();
  const buffers = new Map();
  let context = null;
  let playing = null;

  // The files are fetched once the game is on the screen (load), and decoded once there is a context to
  // decode them with.
  let fetched = null;
  function load() {
    fetched ??= Promise.all(
      SoundNames.map(async (name) => {
        try {
          const response = await fetch(new URL(`sound/${name}.wav`, baseUrl));
          if (response.ok) files.set(name, await response.arrayBuffer());
        } catch {
          // A missing sound stays silent; the game goes on without it.
        }
      }),
    );
    return fetched;
  }

  async function decodeAll() {
    await load();
    for (const [name, bytes] of files) {
      try {
        buffers.set(name, await context.decodeAudioData(bytes.slice(0)));
      } catch {
        // Not a sound the browser can play: silent as well.
      }
    }
  }

  function unlock() {
    if (!context) {
      const AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return;
      context = new AudioContextClass();
      decodeAll();
    }
    if (context.state === 'suspended') context.resume();
  }

  for (const type of ['pointerdown', 'keydown']) {
    window.addEventListener(type, unlock, { capture: true });
  }

  return {
    load,
    // 1 when the sound started, 0 when it was dropped.
    play(name, flags) {
      if (!context || context.state !== 'running') return 0;
      if ((flags & SoundNoStop) && playing) return 0;
      const buffer = buffers.get(name);
      if (playing) {
        playing.onended = null;
        playing.stop();
        playing = null;
      }
      if (!buffer) return 0;
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      source.onended = () => {
        if (playing === source) playing = null;
      };
      playing = source;
      source.start();
      return 1;
    },
  };
}
