// The page's own buttons (the scale and full screen) in the margin the
// picture leaves: below it, else beside it; where neither is wide enough they
// are not shown, so that they never cover any part of the game.
"use strict";

(() => {
  const MARGIN = 8;
  const bar = document.getElementById("controls");
  const scale = document.getElementById("scale");
  const fullscreen = document.getElementById("fullscreen");
  const stage = document.getElementById("stage");
  const root = document.documentElement;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  const canFullscreen = Boolean(request && (document.fullscreenEnabled || document.webkitFullscreenEnabled));

  function place() {
    fullscreen.hidden = !canFullscreen || Boolean(document.fullscreenElement || document.webkitFullscreenElement);
    scale.setAttribute("aria-pressed", String(TidewickScreen.mode === "whole"));
    const room = stage.getBoundingClientRect();
    const picture = TidewickScreen.canvas.getBoundingClientRect();
    bar.hidden = false;
    bar.style.flexDirection = "row";
    const across = bar.offsetWidth, down = bar.offsetHeight;
    const below = room.bottom - picture.bottom;
    const beside = room.right - picture.right;
    if (below >= down + 2 * MARGIN && room.width >= across + 2 * MARGIN) {
      bar.style.left = `${room.right - MARGIN - across}px`;
      bar.style.top = `${room.bottom - MARGIN - down}px`;
      return;
    }
    bar.style.flexDirection = "column";
    const tall = bar.offsetHeight, narrow = bar.offsetWidth;
    if (beside >= narrow + 2 * MARGIN && room.height >= tall + 2 * MARGIN) {
      bar.style.left = `${room.right - MARGIN - narrow}px`;
      bar.style.top = `${room.bottom - MARGIN - tall}px`;
      return;
    }
    bar.hidden = true;
  }

  scale.addEventListener("click", () => TidewickScreen.setMode(TidewickScreen.mode === "whole" ? "fill" : "whole"));
  fullscreen.addEventListener("click", () => {
    Promise.resolve(request.call(root, { navigationUI: "hide" }))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("portrait"))
      .catch(() => {});
  });
  document.addEventListener("fullscreenchange", place);
  TidewickScreen.onFit(place);
  TidewickScreen.fit();
})();
