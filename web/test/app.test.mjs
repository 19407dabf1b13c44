// The page as a phone app: sound that starts on the end of a first touch,
// the screen kept on during an outing only, and what installing it needs.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { MAP_START, MENU_ENTRIES, MENU_TAB, nativeScreens, waitForScreen } from "./screen_match.mjs";
import { onScreen, open, servePage, setHidden, tap } from "./session.mjs";

const served = servePage(before, after);
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

let shots;
before(async () => {
  shots = (await nativeScreens("outing")).shots;
});

// Runs body(page, errors) on a fresh page with `init` run before any of its scripts.
async function withInit(options, init, body) {
  const browser = await launchBrowser(options);
  try {
    await browser.context.addInitScript(init);
    const { page, errors } = await open(browser, served.origin);
    await body(page);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

// An audio context that runs only as phone browsers allow: once the page has
// had an event that counts as the player's (a touch's end, a click, a key; a
// touch's start does not). This headless browser is more lenient than phones.
function standInAudio() {
  window.activated = false;
  const counts = (event) => event.isTrusted && (event.type !== "pointerup" || event.pointerType !== "mouse");
  for (const type of ["pointerup", "touchend", "click", "keydown"]) {
    addEventListener(type, (event) => { if (counts(event)) window.activated = true; }, true);
  }
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      this.standIn = window.activated ? "running" : "suspended";
    }
    get state() { return this.standIn; }
    resume() {
      if (window.activated) this.standIn = "running";
      return Promise.resolve();
    }
  };
}

test("sound starts with a touch's end, not its start, and again after the page was hidden", async () => {
  await withInit(PHONE, standInAudio, async (page) => {
    await waitForScreen(page, shots["menu.png"], MENU_ENTRIES, "phone menu for sound");
    const state = () => page.evaluate(() => Module.tidewickSound.context?.state ?? "none");
    const [x, y] = await onScreen(page, 60, 300);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await page.waitForTimeout(200);
    assert.equal(await page.evaluate(() => window.activated), false);
    assert.notEqual(await state(), "running");
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForFunction(() => Module.tidewickSound.context?.state === "running");

    // The phone suspended the output while the page was away.
    await setHidden(page, true);
    await page.evaluate(() => { Module.tidewickSound.context.standIn = "suspended"; });
    await setHidden(page, false);
    await page.waitForFunction(() => Module.tidewickSound.context.state === "running");
  });
});

// A wake lock the browser would grant, with every one asked for kept in window.wakeLocks.
function standInWakeLock() {
  window.wakeLocks = [];
  const wakeLock = {
    async request(type) {
      const lock = new EventTarget();
      Object.assign(lock, { type, released: false });
      lock.release = async () => {
        if (lock.released) return;
        lock.released = true;
        lock.dispatchEvent(new Event("release"));
      };
      window.wakeLocks.push(lock);
      return lock;
    },
  };
  Object.defineProperty(Navigator.prototype, "wakeLock", { get: () => wakeLock });
}

test("the screen is kept on in an outing, taken again after the page was hidden, and let go in the menu", async () => {
  await withInit({ viewport: { width: 480, height: 640 } }, standInWakeLock, async (page) => {
    const locks = () => page.evaluate(() => window.wakeLocks.map((lock) => [lock.type, lock.released]));
    await waitForScreen(page, shots["menu.png"], MENU_ENTRIES, "menu before the outing");
    await tap(page, 180, 90);
    await tap(page, 180, 90);
    await waitForScreen(page, shots["map.png"], MAP_START, "map before the outing");
    assert.deepEqual(await locks(), [], "none in the menus");
    await tap(page, 145, 300);
    await waitForScreen(page, shots["outing.png"], MENU_TAB, "outing with the screen on");
    await page.waitForFunction(() => window.wakeLocks.length === 1);
    assert.deepEqual(await locks(), [["screen", false]]);

    // The browser lets the lock go with the page; it is asked for again on the way back.
    await page.evaluate(() => window.wakeLocks[0].release());
    await setHidden(page, true);
    await setHidden(page, false);
    await page.waitForFunction(() => window.wakeLocks.length === 2);
    assert.deepEqual(await locks(), [["screen", true], ["screen", false]]);

    // The in-game menu's way out leads back to the main menu.
    await tap(page, 200, 5);
    await page.waitForTimeout(800);
    await tap(page, 215, 268);
    await waitForScreen(page, shots["menu.png"], MENU_ENTRIES, "menu after the outing");
    assert.deepEqual(await locks(), [["screen", true], ["screen", true]]);
  });
});

// The program tells the page when catches since the last save would be lost
// ("tidewick-unsaved", sent as the native trace's "unsaved 1"/"unsaved 0" are
// written); while they would, leaving asks through the browser's own prompt.
test("leaving the page asks first only while catches since the last save would be lost", async () => {
  await withInit({ viewport: { width: 480, height: 640 } }, () => {}, async (page) => {
    await waitForScreen(page, shots["menu.png"], MENU_ENTRIES, "menu before leaving");
    await tap(page, 180, 90);  // the player's first touch: browsers ask only after one
    const prompts = [];
    page.on("dialog", (dialog) => {
      prompts.push(dialog.type());
      dialog.dismiss();
    });
    const tell = (unsaved) =>
      page.evaluate((value) => document.dispatchEvent(new CustomEvent("tidewick-unsaved", { detail: value })), unsaved);

    await tell(true);
    await page.close({ runBeforeUnload: true });
    await page.waitForTimeout(500);
    assert.deepEqual(prompts, ["beforeunload"], "a catch unsaved: the browser asks");
    assert.equal(page.isClosed(), false, "staying keeps the page");

    await tell(false);
    const closed = page.waitForEvent("close");
    await page.close({ runBeforeUnload: true });
    await closed;
    assert.deepEqual(prompts, ["beforeunload"], "saved: the page goes without a question");
  });
});

test("the page installs as a portrait app with the game's icons, a dark splash and offline start", async () => {
  await withInit(PHONE, () => {}, async (page) => {
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector("link[rel=manifest]").href)).json());
    assert.equal(manifest.name, "Tidewick");
    assert.equal(manifest.short_name, "Tidewick");
    assert.equal(manifest.display, "standalone");
    assert.equal(manifest.orientation, "portrait");
    assert.equal(manifest.start_url, "./");
    assert.equal(manifest.background_color, "#101418");
    assert.equal(manifest.theme_color, "#101418");
    // Each icon is the size it claims, and the sizes an installed app needs are there.
    const sizes = await page.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
      const picture = await createImageBitmap(await (await fetch(icon.src)).blob());
      const scratch = new OffscreenCanvas(picture.width, picture.height).getContext("2d");
      scratch.drawImage(picture, 0, 0);
      return [icon.sizes, icon.purpose ?? "any", `${picture.width}x${picture.height}`,
              Array.from(scratch.getImageData(2, 2, 1, 1).data)];
    })), manifest.icons.filter((icon) => icon.type === "image/png"));
    for (const [claimed, , actual] of sizes) assert.equal(actual, claimed);
    const has = (size, purpose) => sizes.some(([claimed, kind]) => claimed === size && kind === purpose);
    assert.ok(has("192x192", "any") && has("512x512", "any") && has("512x512", "maskable"));
    // The maskable icon's ground reaches its corners, where a mask may cut.
    assert.deepEqual(sizes.find(([, kind]) => kind === "maskable")[3], [0x10, 0x14, 0x18, 255]);

    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), "the service worker serves the page");
    const cdp = await page.context().newCDPSession(page);
    assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  });
});
