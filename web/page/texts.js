// texts.js: the page's texts from the catalogue (catalogue.js, written by the build from texts/catalogue/):
// the language chosen (the player's choice, else the browser's languages, else English), a text by name
// falling back to English, plural forms by the browser's CLDR rules, templates filled at their named
// places, and the page's HTML texts filled from data-text (text), data-label (aria-label), data-title
// (title) and data-content (content) attributes.
import { catalogues, helpLanguages } from './catalogue.js';

const English = 'en';
// chosen: the player's choice ("" = the system's); tag: the language in force.
const state = { chosen: '', tag: English, plurals: new Intl.PluralRules(English), ordinals: new Intl.PluralRules(English, { type: 'ordinal' }) };

// The catalogue's language a BCP 47 tag names: "ru-RU" -> "ru", "pt" -> "pt-BR", "zh-CN" -> "zh-Hans".
export function languageOfTag(tag) {
  const primary = String(tag || '').toLowerCase().split(/[-_.@]/)[0];
  const wanted = { pt: 'pt-BR', zh: 'zh-Hans' }[primary] || primary;
  return Object.keys(catalogues).find((name) => name.toLowerCase() === wanted.toLowerCase()) || null;
}

// The first of the browser's languages the catalogue has, else English.
export function systemLanguage(languages = navigator.languages || [navigator.language]) {
  for (const tag of languages) {
    const found = languageOfTag(tag);
    if (found) return found;
  }
  return English;
}

// Sets the language ("" or an unknown tag: the system's) and the page's lang; returns the tag in force.
export function setLanguage(chosen) {
  state.chosen = languageOfTag(chosen) || '';
  state.tag = state.chosen || systemLanguage();
  state.plurals = new Intl.PluralRules(state.tag);
  state.ordinals = new Intl.PluralRules(state.tag, { type: 'ordinal' });
  document.documentElement.lang = state.tag;
  return state.tag;
}

export function languageNow() {
  return state.tag;
}

// The help page in the language in force, or the English one.
export function helpPage() {
  return helpLanguages.includes(state.tag) ? `orvanta.${state.tag}.html` : 'orvanta.html';
}

// The page's help fragment (help.js) in the language in force, or the English one.
export function helpFragment() {
  return helpLanguages.includes(state.tag) ? `help-page.${state.tag}.html` : 'help-page.html';
}

export function languageChoice() {
  return state.chosen;
}

// The languages the page can show, each by its own name, for Options -> Language.
export function languages() {
  return Object.keys(catalogues).map((tag) => ({ tag, name: catalogues[tag]['language.name'] || tag }));
}

function lookUp(key) {
  const own = catalogues[state.tag]?.[key];
  return own !== undefined ? own : catalogues[English][key];
}

// The page shows no accelerator letters: "&File" is "File", "帮助(&H)" is "帮助" (the letter in brackets
// after a text with none of its own), "&&" a literal "&".
function withoutAccelerator(text) {
  return text.replace(/\s*\(&[^&)]\)/g, '').replace(/&(&?)/g, '$1');
}

export function text(name) {
  const found = lookUp(name);
  return found === undefined ? name : withoutAccelerator(found);
}

export function fill(template, places) {
  return template.replace(/\{\{|\}\}|\{([a-z0-9_]+)\}/g, (match, place) => {
    if (match === '{{') return '{';
    if (match === '}}') return '}';
    return Object.hasOwn(places, place) ? String(places[place]) : match;
  });
}

export function filled(name, places = {}) {
  return fill(text(name), places);
}

// A plural entry's form for `number`, filled; {count} is the number unless places fill it.
export function plural(name, number, places = {}) {
  const category = state.plurals.select(number);
  const own = catalogues[state.tag];
  let form = own?.[`${name}[${category}]`] ?? own?.[`${name}[other]`];
  if (form === undefined) {
    const english = new Intl.PluralRules(English).select(number);
    form = catalogues[English][`${name}[${english}]`] ?? catalogues[English][`${name}[other]`] ?? name;
  }
  return fill(withoutAccelerator(form), { count: number, ...places });
}

// The CLDR ordinal form of `number` in the language in force (English: one 1st, two 2nd, few 3rd, other
// 4th); a text written per ordinal form is a whole entry per form, since the plural entries are cardinal.
export function ordinalForm(number) {
  return state.ordinals.select(number);
}

// The element's own words: its first text node (a menu item keeps its <kbd> after it).
function setOwnText(element, words) {
  if (words.includes('\n')) {
    // Lines of a text ("Orvanta 32bit version\n1.1") as the page breaks them.
    element.replaceChildren(...words.split('\n').flatMap((line, i) => (i ? [document.createElement('br'), line] : [line])));
    return;
  }
  const node = [...element.childNodes].find((child) => child.nodeType === Node.TEXT_NODE && child.textContent.trim());
  if (node) {
    const lead = node.textContent.match(/^\s*/)[0];
    node.textContent = `${lead}${words}`;
  } else if (element.children.length === 0) {
    element.textContent = words;
  } else {
    element.prepend(words);
  }
}

export function fillPage(root = document) {
  for (const element of root.querySelectorAll('[data-text]')) setOwnText(element, text(element.dataset.text));
  for (const element of root.querySelectorAll('[data-label]')) element.setAttribute('aria-label', text(element.dataset.label));
  for (const element of root.querySelectorAll('[data-title]')) element.title = text(element.dataset.title);
  for (const element of root.querySelectorAll('[data-content]')) element.setAttribute('content', text(element.dataset.content));
}
