// Sends the page's figures, in milliseconds, to the server that serves the benchmark.
function Report(figures) {
  const query = Object.entries(figures)
    .map(([name, value]) => name + "=" + value.toFixed(3))
    .join("&");
  fetch("/result?" + query);
}
