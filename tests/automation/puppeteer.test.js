// SPDX-License-Identifier: MIT
// Puppeteer's connect drives the window's own page through the program's DevTools port.
'use strict';

const assert = require('node:assert');
const { after, before, test } = require('node:test');
const puppeteer = require('puppeteer-core');
const { devTools, startServer, startProgram, endProgram } = require('./programrun');

const routes = {
  '/login.aspx': { body: '<title>login</title><p>login</p>' },
  '/form': {
    body: '<title>form</title><input id="name"><button id="send" ' +
      'onclick="document.title = document.getElementById(\'name\').value">send</button>',
  },
};

let service;
let program;
let browser;
let page;

before(async () => {
  service = await startServer(routes);
  program = await startProgram(service.port);
  browser = await puppeteer.connect({ browserURL: devTools, defaultViewport: null });
  const pages = await browser.pages();
  assert.strictEqual(pages.length, 1);
  page = pages[0];
});

after(async () => {
  await browser?.disconnect();
  if (program)
    assert.deepStrictEqual(await endProgram(program), { code: 0, signal: null });
  service?.server.close();
});

test('goto, type, click and evaluate', async () => {
  await page.goto(`http://${process.env.QUILLMERE_SERVICE_HOST}/form`);
  await page.type('#name', 'typed by puppeteer');
  await page.click('#send');
  assert.strictEqual(await page.title(), 'typed by puppeteer');
  assert.strictEqual(await page.evaluate(() => app.hello()), 'Hello from Quarrow');
});

test('screenshot', async () => {
  const png = Buffer.from(await page.screenshot());
  assert.deepStrictEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
});
