// Starts the program once the page has painted the start-up window that the build wrote into it
// (where it shows: where its style sheet, written.css, applies), so that its compilation does not
// compete with that paint. The page asks for the rest of its script and the program's module as
// soon as its markup has arrived (index.html preloads them all), so that they come over the
// network together with the window; capture.js keeps what the user does on the window meanwhile. Then lets the service worker keep the folder for the next start without the network
// (after the start, so that the worker's download of the folder never delays the window).
// index.html names the program's module in this script's data-module.

const writtenStyle = document.querySelector("link[rel=stylesheet][href='written.css']");
if (writtenStyle && matchMedia(writtenStyle.media).matches) {
  // The frame's paint follows its animation frame callbacks; a task queued there runs after it.
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
}
const url = document.querySelector("script[data-module]").dataset.module;
const compiled = WebAssembly.compileStreaming(fetch(url)).catch((error) => error);
const { startProgram } = await import("./page.js");
await startProgram({ url, compiled });

// A new build's worker waits until this page has all of its files, then takes over from the
// worker that served them (the page asks nothing more of either).
function takeOverWhenInstalled(worker) {
  if (!worker) {
    return;
  }
  const ask = () => worker.state === "installed" && worker.postMessage("take over");
  worker.addEventListener("statechange", ask);
  ask();
}

// Service workers exist in secure contexts only (https, or this machine): elsewhere the page
// simply needs the network each time.
if ("serviceWorker" in navigator) {
  try {
    const registration = await navigator.serviceWorker.register("service_worker.js", {
      updateViaCache: "none",
    });
    takeOverWhenInstalled(registration.waiting ?? registration.installing);
    registration.addEventListener("updatefound", () => {
      takeOverWhenInstalled(registration.installing);
    });
  } catch (error) {
    console.warn("The page will need the network to start again:", error);
  }
}
