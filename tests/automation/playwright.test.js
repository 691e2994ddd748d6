// SPDX-License-Identifier: MIT
// Playwright's connectOverCDP drives the window's own page: the page is listed, and goto, fill,
// click, evaluate (the program's app object too), screenshot, waitForResponse and a download
// work; what the runtime cannot do fails with the protocol's own error.
'use strict';

const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { chromium } = require('playwright-core');
const { devTools, startServer, startProgram, endProgram } = require('./programrun');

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

let service;
let program;
let browser;
let page;

before(async () => {
  service = await startServer(routes);
  program = await startProgram(service.port);
  browser = await chromium.connectOverCDP(devTools);
  const pages = browser.contexts()[0].pages();
  assert.strictEqual(pages.length, 1);
  page = pages[0];
});

after(async () => {
  await browser?.close();
  if (program)
    assert.deepStrictEqual(await endProgram(program), { code: 0, signal: null });
  service?.server.close();
});

test('the window\'s page is the context\'s one page', async () => {
  await page.waitForURL(/\/login\.aspx$/);
  assert.strictEqual(await page.title(), 'login');
});

test('goto, fill, click and waitForResponse', async () => {
  await page.goto(`http://${process.env.QUILLMERE_SERVICE_HOST}/form`);
  await page.fill('#name', 'Ada Lovelace');
  const [response] = await Promise.all([
    page.waitForResponse((r) => new URL(r.url()).pathname === '/api'),
    page.click('#send'),
  ]);
  assert.strictEqual(response.status(), 200);
  assert.deepStrictEqual(await response.json(), { stored: true });
  assert.strictEqual(new URL(response.url()).searchParams.get('name'), 'Ada Lovelace');
});

test('evaluate reaches the page and the program\'s app object', async () => {
  assert.strictEqual(await page.evaluate(() => document.title), 'form');
  assert.strictEqual(await page.evaluate(() => app.hello()), 'Hello from Quarrow');
});

test('the page\'s own world is left as the runtime has it', async () => {
  assert.strictEqual(await page.evaluate(() => typeof Element.prototype.checkVisibility), 'undefined');
});

test('screenshot', async () => {
  const png = await page.screenshot();
  assert.deepStrictEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
  assert.ok(png.length > 1000);
});

test('a download lands where Playwright expects it, with its bytes', async () => {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#report')]);
  assert.strictEqual(download.suggestedFilename(), 'report.bin');
  assert.deepStrictEqual(fs.readFileSync(await download.path()), report);
  const saved = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'quillmere-download-')), 'copy.bin');
  await download.saveAs(saved);
  assert.deepStrictEqual(fs.readFileSync(saved), report);
  fs.rmSync(path.dirname(saved), { recursive: true });
});

test('a second browser context is beyond the runtime: the protocol\'s own error', async () => {
  await assert.rejects(browser.newContext(),
                      /Protocol error \(Target.createBrowserContext\): Failed to create browser context/);
});
