// The 240 x 320 screen: shown at the largest whole number of device pixels per
// game pixel that fits the viewport, and fed RGB565 frames from the program.
"use strict";

const TidewickScreen = (() => {
  const width = 240;
  const height = 320;
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const image = context.createImageData(width, height);
  const rgba = new Uint32Array(image.data.buffer);

  // Channels widened to 8 bits with their top bits repeated, as the desktop shows them.
  function present(heap16, first) {
    for (let i = 0; i < width * height; ++i) {
      const pixel = heap16[first + i];
      const red = pixel >> 11, green = (pixel >> 5) & 63, blue = pixel & 31;
      rgba[i] = 0xff000000 | (((blue << 3) | (blue >> 2)) << 16) | (((green << 2) | (green >> 4)) << 8) |
                ((red << 3) | (red >> 2));
    }
    context.putImageData(image, 0, 0);
  }

  // Whole device pixels per game pixel keep every game pixel the same size.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const across = Math.floor((window.innerWidth * ratio) / width);
    const down = Math.floor((window.innerHeight * ratio) / height);
    const scale = Math.max(1, Math.min(across, down));
    canvas.style.width = `${(width * scale) / ratio}px`;
    canvas.style.height = `${(height * scale) / ratio}px`;
  }

  window.addEventListener("resize", fit);
  // A change of devicePixelRatio (zoom, another monitor) fires no resize everywhere.
  const watchRatio = () =>
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
      fit();
      watchRatio();
    }, { once: true });
  watchRatio();
  fit();

  return { canvas, width, height, present, fit };
})();
