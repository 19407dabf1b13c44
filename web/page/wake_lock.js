// Keeps the screen on while an outing runs and the page is shown: a float can
// wait longer than a phone's screen timeout. The browser drops the lock when
// the page is hidden; it is taken again when the page comes back, and let go
// in the menus. The program tells each change of the outing ("tidewick-outing").
"use strict";

(() => {
  if (!navigator.wakeLock) return;
  let outing = false;
  let held = null;
  let asking = false;

  async function update() {
    const wanted = outing && !document.hidden;
    if (!wanted && held) {
      const lock = held;
      held = null;
      lock.release().catch(() => {});
      return;
    }
    if (!wanted || held || asking) return;
    asking = true;
    try {
      const lock = await navigator.wakeLock.request("screen");
      held = lock;
      lock.addEventListener("release", () => {
        if (held === lock) held = null;
      });
    } catch {
      // Refused (a power saver, say): the screen may sleep as usual.
    } finally {
      asking = false;
    }
    // The outing may have ended, or the page gone, while the lock was asked for.
    if (held && !(outing && !document.hidden)) update();
  }

  document.addEventListener("tidewick-outing", (event) => {
    outing = event.detail;
    update();
  });
  document.addEventListener("visibilitychange", update);
})();
