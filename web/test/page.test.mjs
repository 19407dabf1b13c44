// The built page (build/web/out) in a real browser: its picture, its scale, the
// asset pack, the stylus from a mouse and from touch, saved files, the transfer,
// a clean console, a start with the server gone.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { mkdir, readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { serve } from "../serve.mjs";
import { launchBrowser } from "./browser.mjs";

const checkout = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const out = path.join(checkout, "build/web/out");
const screens = path.join(checkout, "build/web/screens");
// Where the native generator drew the pack (among other things), beside the page's folder.
const nativePack = path.join(out, "../native/out");
const PACK_FILE = /\.sh[kjpw]$/;

let server;
let origin;
before(async () => {
  server = await serve(out, { port: 0 });
  origin = `http://127.0.0.1:${server.address().port}/`;
  await mkdir(screens, { recursive: true });
});
after(() => server.close());

// The asset generator does not draw the icons yet, so their absence is expected.
const PENDING = /\/icons\//;

// Opens the page and waits for the program's first picture; every console
// error and uncaught exception lands in `errors`.
async function open(browser, at = origin) {
  const page = browser.context.pages()[0] || (await browser.context.newPage());
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error" && !PENDING.test(message.location().url)) errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(at);
  await page.waitForSelector("html[data-ready]");
  return { page, errors };
}

// Runs body(page) on the page in a browser made with contextOptions; the
// console must stay free of errors throughout.
async function withPage(contextOptions, body) {
  const browser = await launchBrowser(contextOptions);
  try {
    const { page, errors } = await open(browser);
    await body(page);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

// The screen's pixel at game coordinates, as [r, g, b].
function pixel(page, x, y) {
  return page.evaluate(([px, py]) => {
    const canvas = document.getElementById("screen");
    return Array.from(canvas.getContext("2d").getImageData(px, py, 1, 1).data.slice(0, 3));
  }, [x, y]);
}

// Where game pixel (x, y) sits in page coordinates: its centre.
async function onScreen(page, x, y) {
  const box = await page.locator("#screen").boundingBox();
  return [box.x + ((x + 0.5) * box.width) / 240, box.y + ((y + 0.5) * box.height) / 320];
}

test("the screen takes the largest whole scale of device pixels, in portrait and landscape", async () => {
  await withPage({ viewport: { width: 500, height: 800 }, deviceScaleFactor: 2 }, async (page) => {
    const size = () => page.locator("#screen").evaluate((canvas) => [canvas.clientWidth, canvas.clientHeight]);
    // 1000 x 1600 device pixels: 4 across, 5 down, so 4; 960 x 1280 device pixels is 480 x 640 CSS pixels.
    assert.deepEqual(await size(), [480, 640]);
    await page.setViewportSize({ width: 900, height: 500 });
    // Landscape, 1800 x 1000 device pixels: 3 down decides; letterboxed and centred.
    // The resize event comes on its own time.
    await page.waitForFunction(() => document.getElementById("screen").clientHeight !== 640);
    assert.deepEqual(await size(), [360, 480]);
    const box = await page.locator("#screen").boundingBox();
    assert.equal(box.x, (900 - 360) / 2);
    assert.equal(await page.locator("#screen").evaluate((c) => getComputedStyle(c).imageRendering), "pixelated");
    await page.screenshot({ path: path.join(screens, "landscape.png") });
  });
});

test("a mouse press reaches the program at the game pixel under it and shows on the screen", async () => {
  await withPage({ viewport: { width: 480, height: 640 } }, async (page) => {
    const before = await pixel(page, 100, 50);
    assert.notDeepEqual(before, [255, 255, 0]);
    await page.mouse.move(...(await onScreen(page, 100, 50)));
    await page.mouse.down();
    await page.mouse.up();
    // The program's dot, 0xFFE0 in RGB565, widened to 8 bits per channel.
    assert.deepEqual(await pixel(page, 100, 50), [255, 255, 0]);
    assert.deepEqual(await pixel(page, 110, 50), before);
    await page.screenshot({ path: path.join(screens, "portrait-mouse.png") });
  });
});

test("the program finds the whole asset pack at /pack, byte for byte", async () => {
  const names = (await readdir(nativePack)).filter((name) => PACK_FILE.test(name)).sort();
  const digest = (bytes) => createHash("sha256").update(bytes).digest("hex");
  const expected = await Promise.all(names.map(async (name) => [name, digest(await readFile(path.join(nativePack, name)))]));
  assert.ok(expected.length > 100);
  await withPage({ viewport: { width: 480, height: 640 } }, async (page) => {
    const found = await page.evaluate(() =>
      Promise.all(FS.readdir("/pack").filter((name) => !name.startsWith(".")).sort().map(async (name) => {
        const hash = await crypto.subtle.digest("SHA-256", FS.readFile(`/pack/${name}`));
        return [name, Array.from(new Uint8Array(hash), (byte) => byte.toString(16).padStart(2, "0")).join("")];
      })));
    assert.deepEqual(found, expected);
  });
});

test("a stroke is captured from down to up, even released off the screen; a second pointer is ignored", async () => {
  await withPage({ viewport: { width: 960, height: 640 } }, async (page) => {
    await page.evaluate(() => {
      window.strokes = [];
      TidewickStylus.deliverTo((kind, x, y) => window.strokes.push([kind, x, y]));
  });
  await page.mouse.move(...(await onScreen(page, 10, 20)));
  await page.mouse.down();
  await page.mouse.move(...(await onScreen(page, 30, 40)));
  const box = await page.locator("#screen").boundingBox();
  await page.mouse.move(box.x + box.width + 100, box.y + 5);
  await page.mouse.up();
  const strokes = await page.evaluate(() => window.strokes);
  assert.deepEqual(strokes[0], [0, 10, 20]);
  assert.deepEqual(strokes[1], [1, 30, 40]);
  assert.equal(strokes.at(-1)[0], 2);
  assert.ok(strokes.at(-1)[1] >= 240, "the up keeps its position off the screen");
  assert.equal(strokes.filter(([kind]) => kind === 2).length, 1);

  const ignored = await page.evaluate(() => {
    window.strokes = [];
    const canvas = document.getElementById("screen");
    const at = (type, pointerId, x) =>
      canvas.dispatchEvent(new PointerEvent(type, { pointerId, clientX: x, clientY: 10, bubbles: true,
                                                    cancelable: true, pointerType: "touch", isPrimary: pointerId === 1 }));
    at("pointerdown", 1, 10);
    at("pointerdown", 2, 50);
    at("pointermove", 2, 60);
    at("pointerup", 2, 60);
    at("pointerup", 1, 12);
    return window.strokes.map(([kind]) => kind);
  });
  assert.deepEqual(ignored, [0, 2]);
  });
});

test("a tap on a phone's touch screen is a stylus press, without scrolling or zooming the page", async () => {
  await withPage({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  }, async (page) => {
    await page.touchscreen.tap(...(await onScreen(page, 200, 300)));
    assert.deepEqual(await pixel(page, 200, 300), [255, 255, 0]);
    assert.equal(await page.locator("#screen").evaluate((c) => getComputedStyle(c).touchAction), "none");
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]), [0, 0, 1]);
    await page.screenshot({ path: path.join(screens, "phone-touch.png") });
  });
});

test("what the program saved is there after a reload", async () => {
  await withPage({ viewport: { width: 480, height: 640 } }, async (page) => {
    await page.mouse.click(...(await onScreen(page, 60, 70)));
    await page.mouse.click(...(await onScreen(page, 180, 250)));
    await page.evaluate(() => Module.tidewickSaved);
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.deepEqual(await pixel(page, 60, 70), [255, 255, 0]);
    assert.deepEqual(await pixel(page, 180, 250), [255, 255, 0]);
  });
});

test("a first visit transfers at most 6 MB, everything large served compressed", async (t) => {
  const browser = await launchBrowser({ viewport: { width: 480, height: 640 } });
  try {
    const page = await browser.context.newPage();
    // The service worker's own fetches count too.
    const responses = [];
    browser.context.on("response", (response) => responses.push(response));
    await page.goto(origin);
    await page.waitForSelector("html[data-ready]");
    await page.evaluate(() => navigator.serviceWorker.ready);
    let total = 0;
    for (const response of responses) {
      const { responseBodySize, responseHeadersSize } = await response.request().sizes();
      total += responseBodySize + responseHeadersSize;
      if (response.status() === 200 && responseBodySize > 64 * 1024)
        assert.match(String(await response.headerValue("content-encoding")), /^(br|gzip)$/, response.url());
    }
    t.diagnostic(`${total} bytes in ${responses.length} responses`);
    assert.ok(total <= 6 * 1024 * 1024, `${total} bytes`);
  } finally {
    await browser.close();
  }
});

test("after one visit the page starts again with the server gone", async () => {
  const own = await serve(out, { port: 0 });
  const ownOrigin = `http://127.0.0.1:${own.address().port}/`;
  const browser = await launchBrowser({ viewport: { width: 480, height: 640 } });
  try {
    const { page, errors } = await open(browser, ownOrigin);
    await page.evaluate(() => navigator.serviceWorker.ready);
    own.closeAllConnections();
    await new Promise((resolve) => own.close(resolve));
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.notDeepEqual(await pixel(page, 120, 160), [0, 0, 0]);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    own.close();
  }
});
