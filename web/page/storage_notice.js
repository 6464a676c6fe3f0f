// storage_notice.js: the page's own small message when the browser will not keep the player's scores and
// settings, with a button that exports them at once. The game plays on beneath it.
import { filled, text } from './texts.js';

// Each cause in words a player knows (storage.js names them).
const Causes = {
  blocked: 'page.storage.blocked',
  full: 'page.storage.full',
  off: 'page.storage.off',
  refused: 'page.storage.refused',
};

// exportNow() hands the settings file to the player. Told once for a run of failures, as the Windows
// program tells a failed settings write once; told again after a failure that follows a success.
export function createStorageNotice(exportNow) {
  const box = document.getElementById('storage-notice');
  const message = document.getElementById('storage-notice-text');
  let told = false;
  document.getElementById('storage-notice-export').addEventListener('click', () => exportNow());
  document.getElementById('storage-notice-close').addEventListener('click', () => {
    box.hidden = true;
  });
  return {
    failed(problem) {
      if (told) return;
      told = true;
      // Set afresh, so that a screen reader announces the alert again.
      message.textContent = filled('page.storage.failed', { cause: text(Causes[problem] || Causes.refused) });
      box.hidden = false;
    },
    kept() {
      told = false;
    },
  };
}
