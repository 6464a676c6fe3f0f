// queue.js: the one way into the game: input, timer ticks and the page's reads wait in line while a call
// is under way.
//
// An animation or a game-over dialog suspends the game's C++ in the middle of a call (emscripten's
// Asyncify), with the page's event loop running on. Nothing may enter the game then, so every event is
// queued and the queue makes one call at a time, the next only once the last has returned. As with
// the Windows message queue, input goes before timer ticks, and a timer that fell due several times
// while the game was busy ticks once. What the page reads from the game (a text, the running game's
// bytes) and the bytes it hands over are read and written in turn too, by a job of the queue (run).

// afterCall(game, call) runs after every call, once it has returned, with the calls of an in-turn job and
// the call's { name, args }.
export function createQueue(module, afterCall = () => {}) {
  const inputs = [];
  const ticks = new Set();
  let busy = false;
  // While a job runs in turn: then its calls are allowed, and what it posts comes next.
  let inTurn = false;
  let front = 0;
  const idleWaiters = [];

  // A call of an exported function; its promise settles when the call has returned, waits included.
  function call(name, argTypes, args) {
    return module.ccall(name, 'number', argTypes, args, { async: true });
  }

  function plainCall(name, argTypes, args) {
    // Anywhere else a call could land in the middle of a suspended one.
    if (!inTurn) throw new Error(`Orvanta: ${name} called out of turn`);
    return module.ccall(name, 'number', argTypes, args);
  }

  // The calls an in-turn job may make: exported functions that return at once (none of them waits).
  const game = {
    number(name, argTypes = [], args = []) {
      return plainCall(name, argTypes, args);
    },
    // The text a call returns, read before any other call can replace it.
    text(name) {
      return module.UTF8ToString(plainCall(name, [], []));
    },
    // Copies bytes into the room a call makes for them (it takes their count; no room for 0 bytes).
    fill(name, bytes) {
      const pointer = plainCall(name, ['number'], [bytes.length]);
      if (pointer) module.HEAPU8.set(bytes, pointer);
    },
    // A copy of count bytes of the game's memory.
    bytes(pointer, count) {
      return module.HEAPU8.slice(pointer, pointer + count);
    },
  };

  function inTurnDo(work) {
    inTurn = true;
    front = 0;
    try {
      return work();
    } finally {
      inTurn = false;
    }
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
          if (job.work) result = inTurnDo(() => job.work(game));
          else result = await call(job.name, job.argTypes, job.args);
        } catch (error) {
          failure = error;
        }
        // A job only reads and hands over: the game did nothing that afterCall would look at.
        if (!job.work) inTurnDo(() => afterCall(game, job));
        if (job.settle) job.settle(failure, result);
        else if (failure) console.error(failure);
      }
    } finally {
      busy = false;
      while (idleWaiters.length) idleWaiters.shift()();
    }
  }

  function enqueue(job) {
    return new Promise((resolve, reject) => {
      job.settle = (failure, result) => (failure ? reject(failure) : resolve(result));
      // Posted by a job in turn: straight after it, before what was queued meanwhile.
      if (inTurn) inputs.splice(front++, 0, job);
      else inputs.push(job);
      pump();
    });
  }

  return {
    // Queues a call and returns a promise of its result.
    post(name, argTypes = [], args = []) {
      return enqueue({ name, argTypes, args });
    },
    // Queues work(game), to run once the calls before it have returned and before any later one; it
    // makes its calls through `game` and returns at once. The promise settles with what it returned.
    run(work) {
      return enqueue({ work });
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
