// worker_registration.js: the page's side of the service worker (sw.js): the game's shared lock, a new
// build's take-over at a start, the registration, and the files this visit fetched for it to keep.

// The service worker (sw.js) keeps the site for play with no network. A new build's worker installs
// while an older one serves and waits; at a start, before the game begins, it takes over unless a game
// runs in another page, and the page starts again on the new build's files. Every page holds a shared
// lock from the moment its game begins, which the worker asks about. Resolves when the game may begin.
// A browser without locks keeps the new build waiting until no page of the game is open.
// The page asks once its own files have come (the runtime, the wasm, the first skin): Chromium holds a
// new worker's take-over while the old one still serves a request, and one asked amid the page's
// fetches was seen never to take over at all.
const GameLock = 'orvanta-game';
// A worker just started on a busy machine takes a second or so to answer.
const TakeOverWaitMs = 3000;
const LockLingerMs = 300;
// What a worker's take-over may take after its answer, before the page gives up waiting for it.
const TakeOverMarginMs = 1000;
// A tab reloads for a new build at most once in this time: a take-over that the browser agreed to but
// never finished must not turn into a page that reloads at every start.
const TookOverKey = 'orvanta.took-over';
const TakeOverAgainMs = 60000;

export const worker = navigator.serviceWorker;
const baseUrl = new URL('.', import.meta.url);

// fetched: the site's files this visit fetched itself, for the worker to keep; releaseLock lets the
// game's lock go, or is null while the page does not hold it.
const registration = { fetched: new Set(), releaseLock: null };

export function noteFetched(name) {
  registration.fetched.add(name);
}

function tookOverLately() {
  try {
    return Date.now() - Number(sessionStorage.getItem(TookOverKey) || 0) < TakeOverAgainMs;
  } catch {
    return false;
  }
}
function noteTakeOver() {
  try {
    sessionStorage.setItem(TookOverKey, String(Date.now()));
  } catch {
    // No session storage: the page reloads as it would.
  }
}

// Resolves once the lock is held. A page that is left lets it go at once (the browser would only with
// the page's end, which may come after the next page has asked), and takes it again if it comes back.
function holdGameLock() {
  if (!navigator.locks || registration.releaseLock) return Promise.resolve();
  return new Promise((granted) => {
    navigator.locks.request(GameLock, { mode: 'shared' }, () => {
      granted();
      return new Promise((release) => {
        registration.releaseLock = release;
      });
    }).catch(() => granted());
  });
}
window.addEventListener('pagehide', () => {
  registration.releaseLock?.();
  registration.releaseLock = null;
});
window.addEventListener('pageshow', (event) => {
  if (event.persisted) holdGameLock();
});

async function takeOverByNewBuild() {
  if (!worker || !worker.controller || !navigator.locks || tookOverLately()) return false;
  const found = await worker.getRegistration().catch(() => null);
  const waiting = found?.waiting;
  if (!waiting) return false;
  const ask = () => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => resolve(event.data === true ? 'yes' : 'no');
    // Past this moment the page has begun its game, and the worker refuses, however late it hears.
    waiting.postMessage({ type: 'take-over', until: Date.now() + TakeOverWaitMs - TakeOverMarginMs }, [channel.port2]);
    setTimeout(() => resolve('late'), TakeOverWaitMs);
  });
  let answer = await ask();
  // The page this one replaces may hold its lock a moment longer than it lives: asked once more.
  if (answer === 'no') {
    await new Promise((resolve) => setTimeout(resolve, LockLingerMs));
    answer = await ask();
  }
  if (answer !== 'yes') return false;
  await new Promise((resolve) => {
    worker.addEventListener('controllerchange', resolve, { once: true });
    setTimeout(resolve, TakeOverWaitMs);
  });
  return true;
}

// Once the page's own files have come (ownFilesCame settled): a new build takes over and the page
// starts again, or the page takes the game's lock and its game may begin.
export function checkBuild(ownFilesCame) {
  return ownFilesCame.then(takeOverByNewBuild).catch(() => false).then(async (tookOver) => {
    if (tookOver) {
      noteTakeOver();
      window.location.reload();
      // The page starts again; this one's game never begins.
      await new Promise(() => {});
    }
    await holdGameLock();
  });
}

export async function keepFetchedFiles() {
  const ready = await worker.ready;
  ready.active?.postMessage({ type: 'keep', files: [...registration.fetched] });
}

// Registered once the board is on the screen (main.js), so that its install takes no bytes from the
// first frame; the worker is then told which files this visit fetched before it served the page (the
// default skins).
export function registerWorker() {
  if (!worker) return;
  // A registration made before does not look for a new build by itself: the page asks, at each start.
  worker.register(new URL('sw.js', baseUrl), { scope: './' }).then(async (made) => {
    if (made.active) made.update().catch(() => {
      // Offline: the build in hand goes on.
    });
    await keepFetchedFiles();
  }).catch(() => {
    // No worker (a plain file, a browser that refuses it): the game plays online as ever.
  });
}
