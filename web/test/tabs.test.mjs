// Two tabs of the page on one browser profile: one plays at a time, "Play
// here" moves the game and stops the first tab's program, and even two tabs
// playing at once (a browser without Web Locks) never delete each other's files.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launchBrowser } from "./browser.mjs";
import { MAP_START, MENU_ENTRIES, MENU_TAB, nativeScreens, waitForScreen } from "./screen_match.mjs";
import { framesIn, servePage, storedFiles, tap } from "./session.mjs";

const served = servePage(before, after);
const SAVE = "/save/tidewick/savedata.dat";
const CONFIG = "/save/tidewick/Config.cfg";

let shots;
before(async () => {
  shots = (await nativeScreens("outing")).shots;
});

async function openTab(browser, errors) {
  const page = await browser.context.newPage();
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(served.origin);
  return page;
}

const notice = (page) => page.locator("#notice p");

test("a second tab waits with Play here, which moves the game there and stops the first tab's program", async () => {
  const browser = await launchBrowser({ viewport: { width: 480, height: 640 } });
  const errors = [];
  try {
    const first = await openTab(browser, errors);
    await first.waitForSelector("html[data-ready]");
    await waitForScreen(first, shots["menu.png"], MENU_ENTRIES, "first tab's menu");

    const second = await openTab(browser, errors);
    await notice(second).waitFor();
    assert.equal(await notice(second).textContent(), "Tidewick is open in another tab.");
    assert.equal(await second.evaluate(() => typeof Module.tidewickStop), "undefined", "no program started");

    await second.locator("#notice button").click();
    await second.waitForSelector("html[data-ready]");
    await waitForScreen(second, shots["menu.png"], MENU_ENTRIES, "second tab's menu");
    await notice(first).waitFor();
    assert.equal(await notice(first).textContent(), "Tidewick is playing in another tab.");
    assert.equal(await framesIn(first, 1000), 0, "the first tab's program stands still");
    assert.equal(await first.evaluate(() => Module.tidewickSound.context?.state ?? "closed"), "closed");
    assert.ok((await framesIn(second, 1000)) > 0);
    // Whatever the stopped program might still try, nothing of it reaches the storage.
    assert.equal(await first.evaluate(() => new Promise((resolve) => {
      FS.writeFile("/save/tidewick/late.dat", "late");
      Module.tidewickSaveStore.flush("/save/tidewick/late.dat", () => resolve("stored"));
      setTimeout(() => resolve("held"), 500);
    })), "held");
    assert.ok(!("/save/tidewick/late.dat" in (await storedFiles(second))));

    // And back: the stopped tab loads anew and takes the game over.
    await first.locator("#notice button").click();
    await first.waitForSelector("html[data-ready]");
    await waitForScreen(first, shots["menu.png"], MENU_ENTRIES, "first tab's menu again");
    await notice(second).waitFor();
    assert.equal(await notice(second).textContent(), "Tidewick is playing in another tab.");
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test("a playing tab that cannot answer (frozen in the background) loses the game all the same", async () => {
  const browser = await launchBrowser({ viewport: { width: 480, height: 640 } });
  const errors = [];
  try {
    const first = await openTab(browser, errors);
    await first.waitForSelector("html[data-ready]");
    const second = await openTab(browser, errors);
    await notice(second).waitFor();
    // The first tab hears nothing of the second's request.
    await second.evaluate(() => { BroadcastChannel.prototype.postMessage = () => {}; });
    const asked = Date.now();
    await second.locator("#notice button").click();
    await second.waitForSelector("html[data-ready]", { timeout: 15000 });
    assert.ok(Date.now() - asked >= 2500, "the second tab waited for an answer first");
    await notice(first).waitFor();
    assert.equal(await notice(first).textContent(), "Tidewick is playing in another tab.");
    assert.equal(await framesIn(first, 1000), 0);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test("two tabs playing at once: B saves an outing, then A, loaded earlier, closes the options with OK, and the save survives", async () => {
  const browser = await launchBrowser({ viewport: { width: 480, height: 640 } });
  // As in a browser without Web Locks, both play.
  await browser.context.addInitScript(() => Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined }));
  const errors = [];
  try {
    const a = await openTab(browser, errors);
    await a.waitForSelector("html[data-ready]");
    await waitForScreen(a, shots["menu.png"], MENU_ENTRIES, "tab A's menu");
    // A's first start wrote the settings; B loads them, so only A's view lacks B's save.
    const end = Date.now() + 5000;
    while (!(CONFIG in (await storedFiles(a))) && Date.now() < end) await a.waitForTimeout(100);

    const b = await openTab(browser, errors);
    await b.waitForSelector("html[data-ready]");
    await waitForScreen(b, shots["menu.png"], MENU_ENTRIES, "tab B's menu");
    await tap(b, 180, 90);
    await tap(b, 180, 90);
    await waitForScreen(b, shots["map.png"], MAP_START, "tab B's map");
    await tap(b, 145, 300);
    await waitForScreen(b, shots["outing.png"], MENU_TAB, "tab B's outing");
    await tap(b, 200, 5);
    await b.waitForTimeout(800);
    await tap(b, 180, 225);
    while (!(SAVE in (await storedFiles(b))) && Date.now() < end + 10000) await b.waitForTimeout(100);
    const saved = await storedFiles(b);
    assert.ok(SAVE in saved, "tab B's save is kept");

    // A: Options, the evening check turned over, then OK, which writes the settings.
    await tap(a, 180, 138);
    await tap(a, 180, 138);
    await a.waitForTimeout(2000);
    await tap(a, 77, 245);
    await a.waitForTimeout(300);
    await tap(a, 150, 269);
    const before = saved[CONFIG].join();
    while ((await storedFiles(a))[CONFIG].join() === before && Date.now() < end + 20000) await a.waitForTimeout(100);
    // The settings' file lands before the temporary one goes.
    await a.waitForTimeout(500);
    const after = await storedFiles(a);
    assert.notEqual(after[CONFIG].join(), before, "tab A's settings are kept");
    assert.deepEqual(after[SAVE], saved[SAVE], "tab A's write left tab B's save alone");
    // Only the settings changed hands: the temporary file went, nothing else did.
    assert.deepEqual(Object.keys(after).sort(), Object.keys(saved).sort());
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
