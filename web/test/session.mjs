// What the browser tests share: the built page served from 127.0.0.1, opening it
// with every console error collected, game pixels in page coordinates, the
// pictures shown, hiding the page, and the save folder as its storage holds it.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { serve } from "../serve.mjs";
import { launchBrowser } from "./browser.mjs";

export const checkout = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const out = path.join(checkout, "build/web/out");
export const screens = path.join(checkout, "build/web/screens");
// The native build beside the page's folder: the generator's pack and the program.
export const nativeOut = path.join(out, "../native/out");

// Serves the page for the tests of one file (the node:test hooks before/after).
export function servePage(before, after) {
  const served = { origin: null };
  let server;
  before(async () => {
    server = await serve(out, { port: 0 });
    served.origin = `http://127.0.0.1:${server.address().port}/`;
    await mkdir(screens, { recursive: true });
  });
  after(() => server.close());
  return served;
}

// Opens the page and waits for the program's first picture; every console
// error and uncaught exception lands in `errors`.
export async function open(browser, at) {
  const page = browser.context.pages()[0] || (await browser.context.newPage());
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(at);
  await page.waitForSelector("html[data-ready]");
  return { page, errors };
}

// Runs body(page) on the page at `at` in a browser made with contextOptions;
// the console must stay free of errors throughout.
export async function withPage(at, contextOptions, body) {
  const browser = await launchBrowser(contextOptions);
  try {
    const { page, errors } = await open(browser, at);
    await body(page);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

// Where game pixel (x, y) sits in page coordinates: its centre.
export async function onScreen(page, x, y) {
  const box = await page.locator("#screen").boundingBox();
  return [box.x + ((x + 0.5) * box.width) / 240, box.y + ((y + 0.5) * box.height) / 320];
}

// Taps game pixel (x, y) like the stylus with a mouse or, on a touch screen, a finger.
export async function tap(page, x, y) {
  const [px, py] = await onScreen(page, x, y);
  if (page.context()._options.hasTouch) await page.touchscreen.tap(px, py);
  else await page.mouse.click(px, py);
}

// What the page's storage holds of the save folder: path to bytes for each
// file, path to null for each folder.
export function storedFiles(page) {
  return page.evaluate(async () => {
    const request = (call) => new Promise((resolve, reject) => {
      const pending = call();
      pending.onsuccess = () => resolve(pending.result);
      pending.onerror = () => reject(pending.error);
    });
    const db = await request(() => indexedDB.open("/save"));
    const files = {};
    if (db.objectStoreNames.contains("FILE_DATA")) {
      const store = db.transaction(["FILE_DATA"]).objectStore("FILE_DATA");
      const [keys, values] = await Promise.all([request(() => store.getAllKeys()), request(() => store.getAll())]);
      keys.forEach((key, at) => { files[key] = values[at].contents ? Array.from(values[at].contents) : null; });
    }
    db.close();
    return files;
  });
}

// How many pictures the page shows within `ms`.
export function framesIn(page, ms) {
  return page.evaluate((wait) => new Promise((resolve) => {
    let frames = 0;
    const present = TidewickScreen.present;
    TidewickScreen.present = (...args) => {
      ++frames;
      present(...args);
    };
    setTimeout(() => {
      TidewickScreen.present = present;
      resolve(frames);
    }, wait);
  }), ms);
}

// The page hidden or shown, as switching apps or tabs does.
export function setHidden(page, hidden) {
  return page.evaluate((value) => {
    Object.defineProperty(document, "hidden", { value, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}
