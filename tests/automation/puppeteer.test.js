// SPDX-License-Identifier: MIT
// Puppeteer's connect drives the window's own page through the program's DevTools port.
'use strict';

const assert = require('node:assert');
const { test } = require('node:test');
const puppeteer = require('puppeteer-core');
const { driveWindow } = require('./programrun');

const routes = {
  '/login.aspx': { body: '<title>login</title><p>login</p>' },
  '/form': {
    body: '<title>form</title><input id="name"><button id="send" ' +
      'onclick="document.title = document.getElementById(\'name\').value">send</button>',
  },
};

const run = driveWindow(
    routes, (endpoint) => puppeteer.connect({ browserURL: endpoint, defaultViewport: null }),
    (browser) => browser.disconnect());

test('goto, type, click and evaluate', async () => {
  await run.page.goto(`http://${process.env.QUILLMERE_SERVICE_HOST}/form`);
  await run.page.type('#name', 'typed by puppeteer');
  await run.page.click('#send');
  assert.strictEqual(await run.page.title(), 'typed by puppeteer');
  assert.strictEqual(await run.page.evaluate(() => app.hello()), 'Hello from Quarrow');
});

test('screenshot', async () => {
  const png = Buffer.from(await run.page.screenshot());
  assert.deepStrictEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
});
