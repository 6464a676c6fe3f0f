// help.js: the help in the page: a dialog over the game with the help text that helpgen writes for the
// page in the language in force (help-page.html or help-page.<tag>.html: the topics, worded for touch or mouse as the style sheet shows them), opened at a
// topic, its topics linked inside it, and Back to leave it.
import { helpFragment, text } from './texts.js';

export function createHelp(baseUrl, showModal) {
  const dialog = document.getElementById('help-dialog');
  const body = document.getElementById('help-body');
  const back = document.getElementById('help-back');
  // The fragment loaded, and its file: another language chosen since loads its own.
  const state = { loaded: null, file: null };

  back.addEventListener('click', () => dialog.close());
  // A topic link scrolls inside the dialog; the page's address (whose fragment names a game's code) stays.
  body.addEventListener('click', (event) => {
    const link = event.target.closest('a[data-topic-link]');
    if (!link) return;
    event.preventDefault();
    showTopic(link.dataset.topicLink);
  });

  // The fragment once (the service worker keeps it for offline visits); a failure is tried again next time.
  function load() {
    const file = helpFragment();
    if (!state.loaded || state.file !== file) {
      state.file = file;
      body.textContent = text('page.help.loading');
      state.loaded = fetch(new URL(file, baseUrl))
        .then((response) => {
          if (!response.ok) throw new Error(`${file}: ${response.status}`);
          return response.text();
        })
        .then((html) => {
          // The site's own file, written by helpgen from the help source: markup the page trusts.
          const template = document.createElement('template');
          template.innerHTML = html;
          body.replaceChildren(template.content);
        })
        .catch((error) => {
          state.loaded = null;
          body.textContent = text('page.help.missing');
          console.warn('Orvanta: the help did not load', error);
        });
    }
    return state.loaded;
  }

  function showTopic(name) {
    const section = body.querySelector(`section[data-topic="${CSS.escape(name)}"]`);
    if (!section) return;
    section.scrollIntoView({ block: 'start' });
    section.focus({ preventScroll: true });
  }

  // Opens the help at the topic (its context name: 'contents', 'how_to_play'); resolves once it is closed.
  async function open(topic) {
    const closed = showModal(dialog);
    await load();
    if (dialog.open) showTopic(topic || 'contents');
    await closed;
  }

  return { open };
}
