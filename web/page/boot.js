// Starts the page: the stylus wired to the program's export, the asset pack
// and then the program loaded once this tab may play, and the service worker
// registered for offline starts.
"use strict";

(() => {
  const boot = document.currentScript;
  const canvas = TidewickScreen.canvas;

  window.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onRuntimeInitialized() {
      TidewickStylus.deliverTo(Module.tidewickPageEvent);
    },
  };
  TidewickStylus.attach(canvas);

  TidewickOneTab.run(() => {
    // Dynamic scripts run in the order added when they are not async.
    for (const name of [boot.dataset.pack, boot.dataset.program]) {
      const script = document.createElement("script");
      script.src = name;
      script.async = false;
      document.body.appendChild(script);
    }
  });

  if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((error) => console.warn("no offline start:", error));
    });
  }
})();
