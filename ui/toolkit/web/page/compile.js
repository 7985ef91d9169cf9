// Fetches and compiles the program while the rest of the page loads; start.js hands the
// compilation to the page's script. A classic script, so that it runs before the modules, named
// by index.html with the module's file in data-module; a file of its own, not text in the page,
// so that a Content-Security-Policy without 'unsafe-inline' lets it run.
{
  const url = document.currentScript.dataset.module;
  window.sumoraModule = {
    url,
    compiled: WebAssembly.compileStreaming(fetch(url)).catch((error) => error),
  };
}
