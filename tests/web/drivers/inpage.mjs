// inpage.mjs: what the Firefox and WebKit drivers run inside the page: stand-ins for the browser's file
// chooser and downloads (which neither driver reports), the console seen from inside (WebKit's driver
// reports none), and the element queries of locator() and getByRole(). Each function is sent to the
// page as its source text, so it uses nothing from this module.

// Installed before the page's own scripts. A file input's chooser is noted instead of opened (the
// driver fills it, as a player would pick); a download of a blob link is noted with its bytes instead
// of being saved. With `log`, console messages and uncaught errors are kept in the tab's session
// storage, where a reload does not lose them, until the driver collects them.
export function hooks({ log }) {
  if (window.__orvantaTest) return;
  const noted = { choosers: [], downloads: [] };
  Object.defineProperty(window, '__orvantaTest', { value: noted });
  const openChooser = HTMLInputElement.prototype.click;
  const note = (input) => {
    noted.choosers.push(input);
  };
  HTMLInputElement.prototype.click = function click() {
    if (this.type === 'file') return note(this);
    return openChooser.call(this);
  };
  if (HTMLInputElement.prototype.showPicker) {
    const showPicker = HTMLInputElement.prototype.showPicker;
    HTMLInputElement.prototype.showPicker = function picker() {
      if (this.type === 'file') return note(this);
      return showPicker.call(this);
    };
  }
  const follow = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function click() {
    if (!this.hasAttribute('download') || !/^(blob|data):/.test(this.href)) return follow.call(this);
    const name = this.download || this.href.split('/').pop();
    const download = { name, bytes: null };
    noted.downloads.push(download);
    fetch(this.href)
      .then((response) => response.arrayBuffer())
      .then((buffer) => {
        let text = '';
        new Uint8Array(buffer).forEach((byte) => (text += String.fromCharCode(byte)));
        download.bytes = btoa(text);
      })
      .catch((error) => (download.failure = String(error)));
    return undefined;
  };
  if (!log) return;
  const Key = 'orvanta-test-log';
  const keep = (entry) => {
    try {
      const list = JSON.parse(sessionStorage.getItem(Key) || '[]');
      list.push(entry);
      sessionStorage.setItem(Key, JSON.stringify(list));
    } catch {
      // Without session storage the message is not seen.
    }
  };
  const describe = (value) => {
    if (value instanceof Error) return `${value.name}: ${value.message}`;
    if (typeof value === 'object' && value !== null) {
      try {
        return JSON.stringify(value);
      } catch {
        return String(value);
      }
    }
    return String(value);
  };
  for (const [method, type] of [['log', 'log'], ['info', 'info'], ['warn', 'warning'], ['error', 'error'], ['debug', 'debug']]) {
    const original = console[method];
    console[method] = function message(...args) {
      keep({ kind: 'console', type, text: args.map(describe).join(' ') });
      return original.apply(this, args);
    };
  }
  // Uncaught errors only: a file that fails to load fires a plain Event, not an ErrorEvent.
  window.addEventListener('error', (event) => {
    if (event instanceof ErrorEvent) keep({ kind: 'pageerror', text: event.error ? describe(event.error) : String(event.message) });
  });
  window.addEventListener('unhandledrejection', (event) => keep({ kind: 'pageerror', text: describe(event.reason) }));
}

// The messages kept by hooks() since the last call.
export function takeLog() {
  try {
    const list = JSON.parse(sessionStorage.getItem('orvanta-test-log') || '[]');
    sessionStorage.removeItem('orvanta-test-log');
    return list;
  } catch {
    return [];
  }
}

// The oldest chooser or download not yet taken: the chooser's place in the list, or the download
// once its bytes are read; null while there is none.
export function takeNoted(kind) {
  const noted = window.__orvantaTest;
  if (!noted) return null;
  if (kind === 'filechooser') {
    noted.taken ??= 0;
    return noted.taken < noted.choosers.length ? noted.taken++ : null;
  }
  const download = noted.downloads[0];
  if (!download || (download.bytes === null && !download.failure)) return null;
  noted.downloads.shift();
  return download;
}

// Gives the chooser's input the files ([{ name, type, bytes (base64) }]) and tells the page, as a
// picked file does; no files is a cancelled chooser.
export function fillChooser({ index, files }) {
  const input = window.__orvantaTest.choosers[index];
  if (!files.length) {
    input.dispatchEvent(new Event('cancel', { bubbles: true }));
    return;
  }
  const transfer = new DataTransfer();
  for (const file of files) {
    const text = atob(file.bytes);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    transfer.items.add(new File([bytes], file.name, { type: file.type }));
  }
  input.files = transfer.files;
  input.dispatchEvent(new Event('input', { bubbles: true }));
  input.dispatchEvent(new Event('change', { bubbles: true }));
}

// The elements a query names, as Playwright finds them: { css, hasText } (hasText a case-blind part of
// the text, or a pattern), or { role, name } (the ARIA role, explicit or implied by the tag, and the
// accessible name, likewise; hidden elements are not found by role). Then `op` on them: 'count', or on
// the one element found ('box', 'click': its centre, scrolled into view; 'focus'). Returns
// { count, value }; value is absent while there is not exactly one element.
export function query({ q, op }) {
  const squeeze = (text) => (text || '').replace(/\s+/g, ' ').trim();
  const matches = (text, matcher) => {
    if (!matcher) return true;
    if (matcher.source !== undefined) return new RegExp(matcher.source, matcher.flags).test(text);
    return text.toLowerCase().includes(squeeze(matcher.text).toLowerCase());
  };
  const shown = (element) => {
    if (element.closest('[aria-hidden="true"]')) return false;
    if (element.checkVisibility) return element.checkVisibility({ visibilityProperty: true });
    const box = element.getBoundingClientRect();
    return box.width > 0 || box.height > 0;
  };
  const implicit = {
    button: 'button, input[type=button], input[type=submit], input[type=reset], input[type=image], summary',
    link: 'a[href], area[href]',
    checkbox: 'input[type=checkbox]',
    radio: 'input[type=radio]',
    textbox: 'input:not([type]), input[type=text], input[type=email], input[type=tel], input[type=url], textarea',
    searchbox: 'input[type=search]',
    spinbutton: 'input[type=number]',
    slider: 'input[type=range]',
    combobox: 'select',
    heading: 'h1, h2, h3, h4, h5, h6',
    dialog: 'dialog',
    img: 'img[alt]:not([alt=""])',
    list: 'ul, ol',
    listitem: 'li',
    table: 'table',
    row: 'tr',
    cell: 'td',
    navigation: 'nav',
    main: 'main',
    form: 'form',
    group: 'fieldset',
  };
  const textOf = (element) => squeeze(element.innerText ?? element.textContent);
  const nameOf = (element) => {
    const labelledBy = element.getAttribute('aria-labelledby');
    if (labelledBy) {
      return squeeze(labelledBy.split(/\s+/).map((id) => document.getElementById(id)?.textContent || '').join(' '));
    }
    const label = element.getAttribute('aria-label');
    if (label) return squeeze(label);
    if (element.labels && element.labels.length) return squeeze([...element.labels].map((l) => l.textContent).join(' '));
    if (element.tagName === 'IMG') return squeeze(element.alt);
    if (/^(INPUT)$/.test(element.tagName) && /^(button|submit|reset)$/.test(element.type)) return squeeze(element.value);
    return squeeze(element.textContent) || squeeze(element.title);
  };
  let found;
  if (q.role) {
    const selector = [`[role~="${q.role}"]`, implicit[q.role]].filter(Boolean).join(', ');
    found = [...document.querySelectorAll(selector)].filter((element) => {
      const explicit = element.getAttribute('role');
      if (explicit && explicit.split(/\s+/)[0] !== q.role) return false;
      return shown(element) && matches(nameOf(element), q.name);
    });
  } else {
    found = [...document.querySelectorAll(q.css)].filter((element) => matches(textOf(element), q.hasText));
  }
  if (op === 'count') return { count: found.length, value: found.length };
  if (found.length !== 1) return { count: found.length };
  const element = found[0];
  if (op === 'focus') {
    element.focus();
    return { count: 1, value: true };
  }
  let box = element.getBoundingClientRect();
  if (op === 'click') {
    if (!shown(element) || box.width === 0 || box.height === 0) return { count: 1, hidden: true };
    if (box.top < 0 || box.left < 0 || box.bottom > innerHeight || box.right > innerWidth) {
      element.scrollIntoView({ block: 'center', inline: 'center' });
      box = element.getBoundingClientRect();
    }
    return { count: 1, value: { x: box.left + box.width / 2, y: box.top + box.height / 2 } };
  }
  if (!shown(element)) return { count: 1, value: null };
  return { count: 1, value: { x: box.left, y: box.top, width: box.width, height: box.height } };
}
