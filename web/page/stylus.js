// Pointer events (touch, pen, mouse) as the stylus: one pointer at a time,
// captured from down to up so a release outside the screen still arrives,
// in game pixels through whatever scale the screen is shown at. The program
// receives them through its tidewick_page_event export.
"use strict";

const TidewickStylus = (() => {
  const DOWN = 0, MOVE = 1, UP = 2;
  let active = null;
  let deliver = () => {};

  function position(canvas, event) {
    const box = canvas.getBoundingClientRect();
    return [
      Math.floor(((event.clientX - box.left) * TidewickScreen.width) / box.width),
      Math.floor(((event.clientY - box.top) * TidewickScreen.height) / box.height),
    ];
  }

  function attach(canvas) {
    canvas.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      if (active !== null || (event.pointerType === "mouse" && event.button !== 0)) return;
      active = event.pointerId;
      canvas.setPointerCapture(active);
      deliver(DOWN, ...position(canvas, event));
    });
    canvas.addEventListener("pointermove", (event) => {
      if (event.pointerId !== active) return;
      event.preventDefault();
      deliver(MOVE, ...position(canvas, event));
    });
    const release = (event) => {
      if (event.pointerId !== active) return;
      event.preventDefault();
      active = null;
      deliver(UP, ...position(canvas, event));
    };
    canvas.addEventListener("pointerup", release);
    canvas.addEventListener("pointercancel", release);
    // Capture lost without an up (the page hidden, say) still ends the stroke.
    canvas.addEventListener("lostpointercapture", release);
    for (const type of ["contextmenu", "selectstart", "dragstart", "touchstart", "touchmove", "dblclick"])
      canvas.addEventListener(type, (event) => event.preventDefault(), { passive: false });
    document.addEventListener("contextmenu", (event) => event.preventDefault());
  }

  return {
    attach,
    // handler(kind, x, y): kind 0 down, 1 move, 2 up.
    deliverTo(handler) { deliver = handler; },
  };
})();
