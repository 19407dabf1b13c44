// A full-screen button, shown only where the browser allows full screen.
"use strict";

(() => {
  const button = document.getElementById("fullscreen");
  const root = document.documentElement;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  if (!request || !(document.fullscreenEnabled || document.webkitFullscreenEnabled)) return;
  button.hidden = false;
  button.addEventListener("click", () => {
    Promise.resolve(request.call(root, { navigationUI: "hide" }))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("portrait"))
      .catch(() => {});
  });
})();
