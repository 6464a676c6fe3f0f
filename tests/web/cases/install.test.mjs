// install.test.mjs: the page as an installable web app (its manifest, icons and tags, Chromium's own
// installability check), and the default skins' web packages, which must give back the skin files.
import { chromium } from '@playwright/test';
import { test, expect } from '../harness.mjs';

// Chromium checks installability only outside a private window, so this case opens a profile of its own.
test('Chromium finds the page installable @chromium', async ({ browserName }, testInfo) => {
  test.skip(browserName !== 'chromium', 'the DevTools protocol');
  const { launchOptions, baseURL } = testInfo.project.use;
  const context = await chromium.launchPersistentContext(testInfo.outputPath('profile'), { ...launchOptions, headless: true });
  try {
    const page = context.pages()[0] || (await context.newPage());
    await page.goto(baseURL);
    await expect.poll(() => page.evaluate(() => document.getElementById('board').width)).toBeGreaterThan(0);
    const cdp = await context.newCDPSession(page);
    await expect.poll(async () => (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, { timeout: 15_000 }).toEqual([]);
    const { errors } = await cdp.send('Page.getAppManifest');
    expect(errors).toEqual([]);
  } finally {
    await context.close();
  }
});

test('the manifest names the game, its folder and icons drawn at each size, as the page\'s tags do', async ({ game, page }) => {
  await game.open();
  const found = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const manifestUrl = new URL(link.getAttribute('href'), document.baseURI);
    const manifest = await (await fetch(manifestUrl)).json();
    const size = async (href) => {
      const response = await fetch(new URL(href, manifestUrl));
      if (!response.ok) return null;
      const bitmap = await createImageBitmap(await response.blob());
      return `${bitmap.width}x${bitmap.height}`;
    };
    const icons = [];
    for (const icon of manifest.icons) icons.push({ sizes: icon.sizes, purpose: icon.purpose, drawn: await size(icon.src) });
    const touch = document.querySelector('link[rel="apple-touch-icon"]');
    return {
      name: manifest.name,
      shortName: manifest.short_name,
      description: typeof manifest.description === 'string' && manifest.description.length > 0,
      start: new URL(manifest.start_url, manifestUrl).href,
      scope: new URL(manifest.scope, manifestUrl).href,
      folder: new URL('.', document.baseURI).href,
      display: manifest.display,
      orientation: manifest.orientation,
      theme: manifest.theme_color,
      themeTag: document.querySelector('meta[name="theme-color"]')?.getAttribute('content'),
      background: manifest.background_color,
      icons,
      touchIcon: touch ? await size(touch.getAttribute('href')) : null,
    };
  });
  expect(found).toMatchObject({ name: 'Orvanta', shortName: 'Orvanta', description: true, display: 'standalone', orientation: 'any' });
  expect(found.start).toBe(found.folder);
  expect(found.scope).toBe(found.folder);
  expect(found.themeTag).toBe(found.theme);
  expect(found.background).toMatch(/^#[0-9a-f]{6}$/);
  // Every icon is there at the size it claims, plain and maskable at 192 and 512.
  for (const icon of found.icons) expect(icon.drawn).toBe(icon.sizes);
  expect(found.icons.map((icon) => `${icon.purpose} ${icon.sizes}`).sort()).toEqual(['any 192x192', 'any 512x512', 'maskable 192x192', 'maskable 512x512']);
  expect(found.touchIcon).toBe('192x192');
});

// The page turns a package back into the skin file's bytes before the loader sees them: each whole
// package must give the skin file exactly, and each still one a skin of the same size and header.
test('each default skin\'s web package gives back its skin file byte for byte', async ({ game, page }) => {
  await game.open();
  const results = await page.evaluate(async () => {
    const { DefaultSkins, unpackSkin } = await import('./skin_package.js');
    const bytesOf = async (name) => new Uint8Array(await (await fetch(name)).arrayBuffer());
    const digest = async (bytes) => Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))).join(',');
    const out = [];
    for (const { name } of DefaultSkins) {
      const file = await bytesOf(name);
      const whole = await unpackSkin(await bytesOf(name.replace(/\.skn$/, '.skp')));
      const still = await unpackSkin(await bytesOf(name.replace(/\.skn$/, '-still.skp')));
      out.push({
        name,
        size: file.length,
        whole: (await digest(whole)) === (await digest(file)),
        stillSize: still.length,
        // The header and the background record's first row, which the still skin keeps.
        stillHead: still.subarray(0, 4096).every((b, i) => b === file[i]),
      });
    }
    let refused = 0;
    for (const bad of [new Uint8Array([79, 83, 75, 80, 2, 0, 0, 0, 0]), new Uint8Array([1, 2, 3]), (await bytesOf('orvanta.skp')).subarray(0, 5000)]) {
      await unpackSkin(bad).then(() => {}, () => refused++);
    }
    return { out, refused };
  });
  expect(results.out.length).toBeGreaterThanOrEqual(3);
  for (const skin of results.out) expect(skin).toEqual({ name: skin.name, size: skin.size, whole: true, stillSize: skin.size, stillHead: true });
  // Another version, not a package at all, and a package cut short are refused (the page then fetches the skin file).
  expect(results.refused).toBe(3);
});
