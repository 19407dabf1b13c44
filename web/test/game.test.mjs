// The game played in the page, in real time, against the screens the native
// program shows for the same steps: the title, the menu, the map, an outing, a
// cast, the in-game menu, a save that a reload resumes, sound after the first
// tap, a kept save by touch on a phone, quitting, and a hidden page.
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, test } from "node:test";

import {
  INGAME_MENU, KEEP_NET_CATCHES, KEEP_NET_COUNTS, likeness, MAP_START, MENU_ENTRIES, MENU_TAB, nativeScreens,
  waitForScreen,
} from "./screen_match.mjs";
import { framesIn, onScreen, screens, servePage, setHidden, storedFiles, tap, withPage } from "./session.mjs";

const served = servePage(before, after);

// Points 1234 and three catches (length, species), as the game stores them.
const KEPT_SAVE = Buffer.alloc(28);
[1234, 31, 0, 45, 1, 52, 2].forEach((value, at) => KEPT_SAVE.writeUInt32LE(value, at * 4));

let outing;
let resume;
before(async () => {
  outing = await nativeScreens("outing");
  resume = await nativeScreens("resume", { "savedata.dat": KEPT_SAVE });
});

const KEPT = "/save/tidewick/savedata.dat";

// The save as IndexedDB holds it for the page (null when it holds none).
async function keptSave(page) {
  return (await storedFiles(page))[KEPT] || null;
}

test("the title gives way to the menu; taps lead through the map into an outing, a cast, the in-game menu, a refused save told and a kept one that a reload resumes", async () => {
  const shots = outing.shots;
  await withPage(served.origin, { viewport: { width: 480, height: 640 } }, async (page) => {
    assert.ok((await likeness(page, shots["menu.png"], MENU_ENTRIES)) < 0.5, "the title comes first");
    await page.evaluate(() => {
      window.soundsStarted = 0;
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...args) {
        ++window.soundsStarted;
        return start.apply(this, args);
      };
    });
    await waitForScreen(page, shots["menu.png"], MENU_ENTRIES, "menu");
    await tap(page, 180, 90);
    await tap(page, 180, 90);
    await waitForScreen(page, shots["map.png"], MAP_START, "map");
    // Sound starts with the first tap, and the menu's choice was heard.
    assert.equal(await page.evaluate(() => Module.tidewickSound.context.state), "running");
    assert.ok((await page.evaluate(() => window.soundsStarted)) > 0);

    await tap(page, 145, 300);
    await waitForScreen(page, shots["outing.png"], MENU_TAB, "outing");
    await page.mouse.move(...(await onScreen(page, 120, 200)));
    await page.mouse.down();
    await page.waitForTimeout(1500);
    await page.mouse.move(...(await onScreen(page, 130, 180)));
    await page.mouse.up();
    await page.waitForTimeout(5000);
    await tap(page, 200, 5);
    await waitForScreen(page, shots["ingame-menu.png"], INGAME_MENU, "in-game menu");
    // A save the browser's storage refuses is told to the player, not taken for kept.
    await page.evaluate(() => {
      window.getDB = IDBFS.getDB;
      IDBFS.getDB = (name, done) => done(new Error("the storage is full"));
    });
    await tap(page, 180, 225);
    const dialog = page.locator("dialog.message");
    await dialog.waitFor();
    assert.equal(await dialog.locator("p").textContent(), "Could not save the outing!");
    await dialog.locator("button").click();
    await page.evaluate(() => { IDBFS.getDB = window.getDB; });
    assert.equal(await keptSave(page), null);

    await tap(page, 180, 225);
    const end = Date.now() + 5000;
    while ((await keptSave(page)) === null && Date.now() < end) await page.waitForTimeout(100);
    assert.deepEqual(await keptSave(page), Array.from(outing.save));
    // The Escape key closes the in-game menu as the tab does.
    await page.keyboard.press("Escape");
    await waitForScreen(page, shots["outing.png"], MENU_TAB, "outing after Escape");

    await page.reload();
    await page.waitForSelector("html[data-ready]");
    await waitForScreen(page, shots["menu.png"], MENU_ENTRIES, "menu after the reload");
    await tap(page, 180, 110);
    await tap(page, 180, 110);
    await waitForScreen(page, resume.shots["map.png"], MAP_START, "map to resume");
    await tap(page, 145, 300);
    await waitForScreen(page, resume.shots["resumed.png"], MENU_TAB, "resumed outing");
  });
});

test("a save kept from an earlier visit resumes by touch on a phone, with its points and keep net", async () => {
  const shots = resume.shots;
  await withPage(served.origin, {
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  }, async (page) => {
    // Once the program is idle at the menu, its settings written.
    await waitForScreen(page, outing.shots["menu.png"], MENU_ENTRIES, "phone menu, first visit");
    await page.evaluate(async ([name, bytes]) => {
      FS.writeFile(name, new Uint8Array(bytes));
      await new Promise((resolve, reject) => FS.syncfs(false, (error) => (error ? reject(error) : resolve())));
    }, [KEPT, Array.from(KEPT_SAVE)]);
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    await waitForScreen(page, outing.shots["menu.png"], MENU_ENTRIES, "phone menu");
    await tap(page, 180, 110);
    await tap(page, 180, 110);
    await waitForScreen(page, shots["map.png"], MAP_START, "phone map");
    await tap(page, 145, 300);
    await waitForScreen(page, shots["resumed.png"], MENU_TAB, "phone outing");
    await tap(page, 200, 5);
    await page.waitForTimeout(500);
    await tap(page, 200, 137);
    await waitForScreen(page, shots["keepnet.png"], KEEP_NET_COUNTS, "phone keep net counts");
    await waitForScreen(page, shots["keepnet.png"], KEEP_NET_CATCHES, "phone keep net catches");
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]), [0, 0, 1]);
  });
});

test("quitting ends the game with a way to play again, which loads the page anew", async () => {
  await withPage(served.origin, { viewport: { width: 480, height: 640 } }, async (page) => {
    await waitForScreen(page, outing.shots["menu.png"], MENU_ENTRIES, "menu before quitting");
    await tap(page, 180, 90);
    await tap(page, 180, 90);
    await waitForScreen(page, outing.shots["map.png"], MAP_START, "map before quitting");
    // The map's top-left corner quits at once (the menu's entry plays the credits first).
    await tap(page, 5, 5);
    const dialog = page.locator("dialog.message");
    await dialog.waitFor();
    assert.equal(await dialog.locator("p").textContent(), "Tidewick has ended.");
    await page.screenshot({ path: path.join(screens, "ended.png") });
    await Promise.all([page.waitForEvent("load"), dialog.locator("button").click()]);
    await page.waitForSelector("html[data-ready]");
    await waitForScreen(page, outing.shots["menu.png"], MENU_ENTRIES, "menu after playing again");
  });
});

test("while the page is hidden the game stands still, and goes on when it is shown again", async () => {
  await withPage(served.origin, { viewport: { width: 480, height: 640 } }, async (page) => {
    await waitForScreen(page, outing.shots["menu.png"], MENU_ENTRIES, "menu before hiding");
    await tap(page, 180, 90);
    await tap(page, 180, 90);
    await waitForScreen(page, outing.shots["map.png"], MAP_START, "map before hiding");
    await tap(page, 145, 300);
    await waitForScreen(page, outing.shots["outing.png"], MENU_TAB, "outing before hiding");
    assert.ok((await framesIn(page, 1000)) >= 15, "the outing runs at the game's period");
    await setHidden(page, true);
    assert.equal(await framesIn(page, 1000), 0);
    await setHidden(page, false);
    assert.ok((await framesIn(page, 1000)) >= 15);
  });
});
