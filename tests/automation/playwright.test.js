// SPDX-License-Identifier: MIT
// Playwright's connectOverCDP drives the window's own page: the page is listed, and goto, fill,
// click, evaluate (the program's app object too), screenshot, waitForResponse and a download
// work; what the runtime cannot do fails with the protocol's own error.
'use strict';

const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { chromium } = require('playwright-core');
const { driveWindow } = require('./programrun');

const report = Buffer.from(Array.from({ length: 300000 }, (_, i) => (i * 7) % 256));
const form = `<title>form</title><input id="name"><button id="send"
  onclick="fetch('/api?name=' + encodeURIComponent(document.getElementById('name').value))">send</button>
  <a id="report" href="/report.bin">report</a>`;
const routes = {
  '/login.aspx': { body: '<title>login</title><p>login</p>' },
  '/form': { body: form },
  '/api': { type: 'application/json', body: '{"stored":true}' },
  '/report.bin': {
    type: 'application/octet-stream',
    headers: { 'Content-Disposition': 'attachment; filename="report.bin"' },
    body: report,
  },
};

// Playwright's context lists the pages; its browser has none of its own.
const run = driveWindow(routes, async (endpoint) => {
  const browser = await chromium.connectOverCDP(endpoint);
  browser.pages = async () => browser.contexts()[0].pages();
  return browser;
}, (browser) => browser.close());

test('the window\'s page is the context\'s one page', async () => {
  await run.page.waitForURL(/\/login\.aspx$/);
  assert.strictEqual(await run.page.title(), 'login');
});

test('goto, fill, click and waitForResponse', async () => {
  await run.page.goto(`http://${process.env.QUILLMERE_SERVICE_HOST}/form`);
  await run.page.fill('#name', 'Ada Lovelace');
  const [response] = await Promise.all([
    run.page.waitForResponse((r) => new URL(r.url()).pathname === '/api'),
    run.page.click('#send'),
  ]);
  assert.strictEqual(response.status(), 200);
  assert.deepStrictEqual(await response.json(), { stored: true });
  assert.strictEqual(new URL(response.url()).searchParams.get('name'), 'Ada Lovelace');
});

test('evaluate reaches the page and the program\'s app object', async () => {
  assert.strictEqual(await run.page.evaluate(() => document.title), 'form');
  assert.strictEqual(await run.page.evaluate(() => app.hello()), 'Hello from Quarrow');
});

test('the page\'s own world is left as the runtime has it', async () => {
  assert.strictEqual(await run.page.evaluate(() => typeof Element.prototype.checkVisibility), 'undefined');
});

test('screenshot', async () => {
  const png = await run.page.screenshot();
  assert.deepStrictEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
  assert.ok(png.length > 1000);
});

test('a download lands where Playwright expects it, with its bytes', async () => {
  const [download] = await Promise.all([run.page.waitForEvent('download'), run.page.click('#report')]);
  assert.strictEqual(download.suggestedFilename(), 'report.bin');
  assert.deepStrictEqual(fs.readFileSync(await download.path()), report);
  const saved = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'quillmere-download-')), 'copy.bin');
  await download.saveAs(saved);
  assert.deepStrictEqual(fs.readFileSync(saved), report);
  fs.rmSync(path.dirname(saved), { recursive: true });
});

test('a second browser context is beyond the runtime: the protocol\'s own error', async () => {
  await assert.rejects(run.browser.newContext(),
                      /Protocol error \(Target.createBrowserContext\): Failed to create browser context/);
});
