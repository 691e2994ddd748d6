// SPDX-License-Identifier: MIT
// The built program started as a user would start it, with the service host mapped to a real
// HTTP server of the test's own on 127.0.0.1, and the DevTools port it serves.
'use strict';

const http = require('node:http');
const { spawn } = require('node:child_process');
const assert = require('node:assert');
const { after, before } = require('node:test');

const devTools = 'http://127.0.0.1:9000';

// Serves routes ({path: {type, body, headers}}) on an ephemeral port of 127.0.0.1; records paths.
async function startServer(routes) {
  const requested = [];
  const server = http.createServer((request, response) => {
    const path = new URL(request.url, 'http://host').pathname;
    requested.push(path);
    const route = routes[path];
    if (!route) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': route.type || 'text/html', ...route.headers });
    response.end(route.body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, requested, port: server.address().port };
}

async function devToolsAnswers() {
  try {
    return (await fetch(`${devTools}/json/version`)).ok;
  } catch {
    return false;
  }
}

// Starts the program once its DevTools port is free, and answers once it serves DevTools there.
async function startProgram(servicePort) {
  if (await devToolsAnswers())
    throw new Error('another program serves 127.0.0.1:9000');
  const program = spawn(process.env.QUILLMERE_BINARY, [], {
    env: {
      ...process.env,
      QTWEBENGINE_CHROMIUM_FLAGS:
        `--host-resolver-rules="MAP ${process.env.QUILLMERE_SERVICE_HOST} 127.0.0.1:${servicePort}, ` +
        'MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"',
    },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  program.standardError = '';
  program.stderr.on('data', (data) => { program.standardError += data; });
  program.ended = new Promise((resolve) => program.on('exit', (code, signal) => resolve({ code, signal })));
  for (const deadline = Date.now() + 60000; !(await devToolsAnswers());) {
    if (Date.now() > deadline || program.exitCode !== null)
      throw new Error(`the program serves no DevTools:\n${program.standardError}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  return program;
}

// Asks the program to end as the session's end would, and answers how it ended.
async function endProgram(program) {
  program.kill('SIGTERM');
  return program.ended;
}

// For the tests of one file: the service's routes served and the program started before them,
// connect(devTools) answering the client's browser and its one page; afterwards disconnect(browser)
// and the program's end, which must be clean. Answers an object that holds browser and page.
function driveWindow(routes, connect, disconnect) {
  const run = {};
  before(async () => {
    run.service = await startServer(routes);
    run.program = await startProgram(run.service.port);
    run.browser = await connect(devTools);
    const pages = await run.browser.pages();
    assert.strictEqual(pages.length, 1);
    run.page = pages[0];
  });
  after(async () => {
    if (run.browser)
      await disconnect(run.browser);
    if (run.program)
      assert.deepStrictEqual(await endProgram(run.program), { code: 0, signal: null });
    run.service?.server.close();
  });
  return run;
}

module.exports = { driveWindow };
