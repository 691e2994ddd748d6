// SPDX-License-Identifier: MIT
// Sends the page's figures, in milliseconds, to the server that serves the benchmark.
function Report(figures) {
  const query = Object.entries(figures)
    .map(([name, value]) => name + "=" + value.toFixed(3))
    .join("&");
  fetch("/result?" + query);
}

// Runs work in a task of its own. Unlike a timer, a message is neither clamped nor throttled when
// the engine thinks the page is not in view.
function NextTask(work) {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => work();
  channel.port2.postMessage(null);
}
