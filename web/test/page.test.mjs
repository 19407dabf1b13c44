// The built page (build/web/out) in a real browser: the asset pack,
// the stylus, the transfer, a clean console, a start with the server gone.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { after, before, test } from "node:test";

import { serve } from "../serve.mjs";
import { launchBrowser } from "./browser.mjs";
import { MENU_ENTRIES, nativeScreens, waitForScreen } from "./screen_match.mjs";
import { nativeOut, onScreen, open, out, screens, servePage, withPage } from "./session.mjs";

const PACK_FILE = /\.sh[kjpw]$/;
const served = servePage(before, after);

test("the program finds the whole asset pack in /share/tidewick, byte for byte", async () => {
  const names = (await readdir(nativeOut)).filter((name) => PACK_FILE.test(name)).sort();
  const digest = (bytes) => createHash("sha256").update(bytes).digest("hex");
  const expected = await Promise.all(names.map(async (name) => [name, digest(await readFile(path.join(nativeOut, name)))]));
  assert.ok(expected.length > 100);
  await withPage(served.origin, { viewport: { width: 480, height: 640 } }, async (page) => {
    const found = await page.evaluate(() =>
      Promise.all(FS.readdir("/share/tidewick").filter((name) => /\.sh[kjpw]$/.test(name)).sort().map(async (name) => {
        const hash = await crypto.subtle.digest("SHA-256", FS.readFile(`/share/tidewick/${name}`));
        return [name, Array.from(new Uint8Array(hash), (byte) => byte.toString(16).padStart(2, "0")).join("")];
      })));
    assert.deepEqual(found, expected);
  });
});

test("a stroke is captured from down to up, even released off the screen; a second pointer is ignored", async () => {
  await withPage(served.origin, { viewport: { width: 960, height: 640 } }, async (page) => {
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

test("a first visit transfers at most 6 MB, everything large served compressed", async (t) => {
  const browser = await launchBrowser({ viewport: { width: 480, height: 640 } });
  try {
    const page = await browser.context.newPage();
    // The service worker's own fetches count too.
    const responses = [];
    browser.context.on("response", (response) => responses.push(response));
    await page.goto(served.origin);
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
  // A server left listening would keep the test run from ending.
  let browser;
  try {
    browser = await launchBrowser({ viewport: { width: 480, height: 640 } });
    const { page, errors } = await open(browser, ownOrigin);
    await page.evaluate(() => navigator.serviceWorker.ready);
    own.closeAllConnections();
    await new Promise((resolve) => own.close(resolve));
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    const { shots } = await nativeScreens("outing");
    await waitForScreen(page, shots["menu.png"], MENU_ENTRIES, "menu offline");
    assert.deepEqual(errors, []);
  } finally {
    await browser?.close();
    own.close();
  }
});
