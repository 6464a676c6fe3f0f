// storage_notice.js: the page's own small message when the browser will not keep the player's scores and
// settings, with a button that exports them at once. The game plays on beneath it.

// Each cause in words a player knows (storage.js names them).
const Causes = {
  blocked: 'it refuses this page any storage (as a private window does, or privacy settings that block site data).',
  full: 'its storage for this site is full.',
  off: 'storage is switched off in its settings.',
  refused: 'it refused to store them.',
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
      message.textContent = `Your scores and settings cannot be kept in this browser: ${Causes[problem] || Causes.refused}`;
      box.hidden = false;
    },
    kept() {
      told = false;
    },
  };
}
