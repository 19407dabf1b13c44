// How the page shows the screen: the largest sharp 3:4 box, or whole device
// pixels by choice (kept across a reload); taps landing on the game pixel
// under them either way; the page's buttons never over the picture.
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, test } from "node:test";

import { MENU_ENTRIES, nativeScreens, waitForScreen } from "./screen_match.mjs";
import { onScreen, screens, servePage, withPage } from "./session.mjs";

const served = servePage(before, after);
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const VIEWPORTS = {
  "480x640": { viewport: { width: 480, height: 640 } },
  "700x520": { viewport: { width: 700, height: 520 } },
  "390x844-touch": PHONE,
  "844x390-touch": { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  "1024x768": { viewport: { width: 1024, height: 768 } },
};

let menu;
before(async () => {
  menu = (await nativeScreens("outing")).shots["menu.png"];
});

const screenBox = (page) => page.locator("#screen").boundingBox();

function setMode(page, mode) {
  return page.evaluate((next) => TidewickScreen.setMode(next), mode);
}

test("the picture fills the largest 3:4 box, drawn by whole pixels and then smoothed down to it", async () => {
  const cases = [
    [PHONE, { x: 0, y: 162, width: 390, height: 520 }],
    [VIEWPORTS["700x520"], { x: 155, y: 0, width: 390, height: 520 }],
    [VIEWPORTS["844x390-touch"], { x: 275.75, y: 0, width: 292.5, height: 390 }],
    [VIEWPORTS["1024x768"], { x: 224, y: 0, width: 576, height: 768 }],
  ];
  for (const [options, box] of cases) {
    await withPage(served.origin, options, async (page) => {
      assert.deepEqual(await screenBox(page), box);
      const ratio = options.deviceScaleFactor || 1;
      const [backing, rendering] = await page.locator("#screen").evaluate((canvas) =>
        [[canvas.width, canvas.height], getComputedStyle(canvas).imageRendering]);
      // The smallest whole enlargement at least as large as the box in device pixels.
      const enlarge = Math.ceil((box.width * ratio) / 240);
      assert.deepEqual(backing, [240 * enlarge, 320 * enlarge]);
      assert.equal(rendering, "auto");
    });
  }
  await withPage(served.origin, PHONE, async (page) => {
    await waitForScreen(page, menu, MENU_ENTRIES, "phone menu, filled");
    await page.screenshot({ path: path.join(screens, "phone-fill.png") });
  });
});

test("the whole-pixel choice takes the largest whole scale of device pixels and is kept across a reload", async () => {
  await withPage(served.origin, { viewport: { width: 500, height: 800 }, deviceScaleFactor: 2 }, async (page) => {
    await setMode(page, "whole");
    // 1000 x 1600 device pixels: 4 across, 5 down, so 4; 960 x 1280 device pixels is 480 x 640 CSS pixels.
    assert.deepEqual(await screenBox(page), { x: 10, y: 80, width: 480, height: 640 });
    assert.equal(await page.locator("#screen").evaluate((c) => getComputedStyle(c).imageRendering), "pixelated");
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.equal(await page.evaluate(() => TidewickScreen.mode), "whole");
    assert.equal(await page.locator("#scale").getAttribute("aria-pressed"), "true");
    // Landscape, 1800 x 1000 device pixels: 3 down decides; letterboxed and centred.
    await page.setViewportSize({ width: 900, height: 500 });
    await page.waitForFunction(() => document.getElementById("screen").clientHeight !== 640);
    assert.deepEqual(await screenBox(page), { x: 270, y: 10, width: 360, height: 480 });
    // The page's own button brings the filled picture back.
    await page.locator("#scale").click();
    assert.deepEqual(await screenBox(page), { x: 262.5, y: 0, width: 375, height: 500 });
    assert.equal(await page.evaluate(() => localStorage.getItem("tidewick-scale")), null);
  });
});

test("a tap lands on the game pixel under it, filled and at whole pixels, by touch and by mouse", async () => {
  const points = [[0, 0], [239, 319], [120, 160], [57, 201], [238, 1]];
  for (const options of [PHONE, VIEWPORTS["700x520"]]) {
    await withPage(served.origin, options, async (page) => {
      for (const mode of ["fill", "whole"]) {
        await setMode(page, mode);
        await page.evaluate(() => {
          window.strokes = [];
          TidewickStylus.deliverTo((kind, x, y) => window.strokes.push([kind, x, y]));
        });
        for (const [x, y] of points) {
          const [px, py] = await onScreen(page, x, y);
          if (options.hasTouch) await page.touchscreen.tap(px, py);
          else await page.mouse.click(px, py);
        }
        const landed = await page.evaluate(() => window.strokes);
        assert.deepEqual(landed, points.flatMap(([x, y]) => [[0, x, y], [2, x, y]]), `${mode} ${options.viewport.width}`);
      }
    });
  }
});

test("no page control meets the picture, in either mode, at five viewports", async () => {
  const meets = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  for (const [name, options] of Object.entries(VIEWPORTS)) {
    await withPage(served.origin, options, async (page) => {
      for (const mode of ["fill", "whole"]) {
        await setMode(page, mode);
        const picture = await screenBox(page);
        for (const control of await page.locator("button").all()) {
          if (!(await control.isVisible())) continue;
          const box = await control.boundingBox();
          assert.ok(!meets(box, picture), `${name} ${mode}: ${await control.getAttribute("id")} at ${JSON.stringify(box)}`);
          // And in the viewport, where a finger reaches it.
          assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= options.viewport.width &&
                    box.y + box.height <= options.viewport.height, `${name} ${mode}: off the page`);
        }
        await page.screenshot({ path: path.join(screens, `controls-${name}-${mode}.png`) });
      }
    });
  }
});
