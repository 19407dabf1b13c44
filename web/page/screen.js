// The 240 x 320 screen, fed RGB565 frames from the program and shown in one of
// two ways, the player's choice kept in the page's storage: "fill" (the
// largest 3:4 box that fits, sharp) or "whole" (the largest whole number of
// device pixels per game pixel). Both draw the picture enlarged by whole
// pixels onto the canvas; in "fill" the browser then shrinks that smoothly to
// the box, so no game pixel blurs over more than one device pixel.
"use strict";

const TidewickScreen = (() => {
  const width = 240;
  const height = 320;
  const SETTING = "tidewick-scale";
  const stage = document.getElementById("stage");
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const picture = document.createElement("canvas");
  picture.width = width;
  picture.height = height;
  const pictureContext = picture.getContext("2d", { alpha: false });
  const image = pictureContext.createImageData(width, height);
  const rgba = new Uint32Array(image.data.buffer);
  const listeners = [];

  function storedMode() {
    try {
      return localStorage.getItem(SETTING) === "whole" ? "whole" : "fill";
    } catch {
      return "fill";
    }
  }
  let mode = storedMode();

  function draw() {
    context.imageSmoothingEnabled = false;
    context.drawImage(picture, 0, 0, canvas.width, canvas.height);
  }

  // Channels widened to 8 bits with their top bits repeated, as the desktop shows them.
  function present(heap16, first) {
    for (let i = 0; i < width * height; ++i) {
      const pixel = heap16[first + i];
      const red = pixel >> 11, green = (pixel >> 5) & 63, blue = pixel & 31;
      rgba[i] = 0xff000000 | (((blue << 3) | (blue >> 2)) << 16) | (((green << 2) | (green >> 4)) << 8) |
                ((red << 3) | (red >> 2));
    }
    pictureContext.putImageData(image, 0, 0);
    draw();
  }

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const room = stage.getBoundingClientRect();
    let cssWidth, enlarge;
    if (mode === "whole") {
      enlarge = Math.max(1, Math.min(Math.floor((room.width * ratio) / width), Math.floor((room.height * ratio) / height)));
      cssWidth = (width * enlarge) / ratio;
    } else {
      cssWidth = width * Math.min(room.width / width, room.height / height);
      // A hair of rounding must not add a whole step.
      enlarge = Math.max(1, Math.ceil((cssWidth * ratio) / width - 1e-6));
    }
    canvas.style.width = `${cssWidth}px`;
    canvas.style.height = `${(cssWidth * height) / width}px`;
    canvas.style.imageRendering = mode === "whole" ? "pixelated" : "auto";
    if (canvas.width !== width * enlarge) {
      canvas.width = width * enlarge;
      canvas.height = height * enlarge;
      draw();
    }
    for (const listener of listeners) listener();
  }

  function setMode(next) {
    mode = next === "whole" ? "whole" : "fill";
    try {
      if (mode === "whole") localStorage.setItem(SETTING, "whole");
      else localStorage.removeItem(SETTING);
    } catch {}
    fit();
  }

  window.addEventListener("resize", fit);
  // A change of devicePixelRatio (zoom, another monitor) fires no resize everywhere.
  const watchRatio = () =>
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
      fit();
      watchRatio();
    }, { once: true });
  watchRatio();

  return {
    canvas, picture, width, height, present, fit, setMode,
    get mode() { return mode; },
    // listener() after every change of the screen's place or size.
    onFit(listener) { listeners.push(listener); },
  };
})();
