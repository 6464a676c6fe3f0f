// serve.mjs: the site for the WebKit driver, whose browser runs no script of the driver's before the
// page's own: each HTML page is served with a first script that runs the tab's init scripts. A tab is
// known by the key it keeps in its session storage (set by /__orvanta-test/tab?key=...).
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';

const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.json': 'application/json', '.ico': 'image/x-icon',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.wav': 'audio/wav', '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};
const Prefix = '/__orvanta-test/';
const InitTag = `<script src="${Prefix}init.js"></script>`;

// site: the folder served; prelude: source run first in every page (before the tab's own scripts).
export async function serve(site, prelude) {
  const root = path.resolve(site);
  // key -> [source, ...]
  const scripts = new Map();
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const send = (status, type, body) => {
      response.writeHead(status, { 'Content-Type': type, 'Content-Length': Buffer.byteLength(body), 'Cache-Control': 'no-cache' });
      response.end(request.method === 'HEAD' ? undefined : body);
    };
    if (url.pathname === `${Prefix}tab`) {
      const key = JSON.stringify(url.searchParams.get('key') || '');
      return send(200, Types['.html'], `<!DOCTYPE html><title>tab</title><script>sessionStorage.setItem('orvanta-test-tab', ${key});</script>`);
    }
    if (url.pathname === `${Prefix}init.js`) {
      const table = Object.fromEntries(scripts);
      const body = `${prelude}\n(() => {\n  const scripts = ${JSON.stringify(table)};\n`
        + '  for (const source of scripts[sessionStorage.getItem(\'orvanta-test-tab\')] || []) {\n'
        + '    try { (0, eval)(source); } catch (error) { console.error(error); }\n  }\n})();\n';
      return send(200, Types['.js'], body);
    }
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (file !== root && !file.startsWith(root + path.sep)) return send(403, 'text/plain', 'outside the site');
    try {
      if ((await stat(file)).isDirectory()) file = path.join(file, 'index.html');
      let body = await readFile(file);
      const type = Types[path.extname(file).toLowerCase()] || 'application/octet-stream';
      if (type.startsWith('text/html')) {
        const text = body.toString('utf8');
        const head = /<head[^>]*>/i.exec(text);
        body = head ? text.slice(0, head.index + head[0].length) + InitTag + text.slice(head.index + head[0].length) : InitTag + text;
      }
      return send(200, type, body);
    } catch {
      return send(404, 'text/plain', 'not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    tabPage: (key) => `http://127.0.0.1:${server.address().port}${Prefix}tab?key=${encodeURIComponent(key)}`,
    addScript(key, source) {
      if (!scripts.has(key)) scripts.set(key, []);
      scripts.get(key).push(source);
    },
    forget(key) {
      scripts.delete(key);
    },
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
