// queue.js: the one way into the game: input and timer ticks wait in line while a call is under way.
//
// An animation or a game-over dialog suspends the game's C++ in the middle of a call (emscripten's
// Asyncify), with the page's event loop running on. Nothing may enter the game then, so every event is
// queued and the queue makes one call at a time, the next only once the last has returned. As with
// the Windows message queue, input goes before timer ticks, and a timer that fell due several times
// while the game was busy ticks once.

// afterCall() runs after every call, once it has returned.
export function createQueue(module, afterCall = () => {}) {
  const inputs = [];
  const ticks = new Set();
  let busy = false;
  const idleWaiters = [];

  // A call of an exported function; its promise settles when the call has returned, waits included.
  function call(name, argTypes, args) {
    return module.ccall(name, 'number', argTypes, args, { async: true });
  }

  async function pump() {
    if (busy) return;
    busy = true;
    try {
      for (;;) {
        let job = inputs.shift();
        if (!job && ticks.size) {
          const id = ticks.values().next().value;
          ticks.delete(id);
          job = { name: 'OrvantaTimer', argTypes: ['number'], args: [id] };
        }
        if (!job) break;
        let result = 0;
        let failure = null;
        try {
          result = await call(job.name, job.argTypes, job.args);
        } catch (error) {
          failure = error;
        }
        afterCall();
        if (job.settle) job.settle(failure, result);
        else if (failure) console.error(failure);
      }
    } finally {
      busy = false;
      while (idleWaiters.length) idleWaiters.shift()();
    }
  }

  return {
    // Queues a call and returns a promise of its result.
    post(name, argTypes = [], args = []) {
      return new Promise((resolve, reject) => {
        inputs.push({ name, argTypes, args, settle: (failure, result) => (failure ? reject(failure) : resolve(result)) });
        pump();
      });
    },
    // Queues a timer tick, unless one of that timer is already waiting.
    tick(id) {
      ticks.add(id);
      pump();
    },
    get busy() {
      return busy;
    },
    // Resolves once nothing is queued and no call is under way.
    idle() {
      if (!busy && !inputs.length && !ticks.size) return Promise.resolve();
      return new Promise((resolve) => idleWaiters.push(resolve));
    },
  };
}
