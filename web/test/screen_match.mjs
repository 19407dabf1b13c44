// The screens the native program shows at the points of a script, and waiting
// until the page's screen shows the same within a region. The page runs in real
// time, so a test plays the script's steps itself and waits for each screen.
import { execFileSync } from "node:child_process";
import { copyFile, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";

import { checkout, nativeOut, screens } from "./session.mjs";

// Regions [x, y, width, height] that stay still on each screen.
export const MENU_ENTRIES = [142, 76, 94, 148];
export const MAP_START = [132, 238, 108, 82];
export const MENU_TAB = [168, 0, 72, 20];
export const INGAME_MENU = [150, 25, 90, 230];
// The points and the count of fish, and the first two catches.
export const KEEP_NET_COUNTS = [8, 40, 226, 20];
export const KEEP_NET_CATCHES = [16, 64, 208, 210];

// Runs web/test/NAME.script natively on a fresh pack holding `files` (name to
// bytes) as well; resolves to its screenshots (name to PNG bytes in base64)
// and the save it left (bytes, or null).
export async function nativeScreens(name, files = {}) {
  const dir = await mkdtemp(path.join(os.tmpdir(), "tidewick-native-"));
  try {
    for (const file of await readdir(nativeOut)) {
      if (/\.sh[kjpw]$/.test(file)) await copyFile(path.join(nativeOut, file), path.join(dir, file));
    }
    for (const [file, bytes] of Object.entries(files)) await writeFile(path.join(dir, file), bytes);
    execFileSync(path.join(nativeOut, "tidewick"),
      ["--headless", "--dir", ".", "--script", path.join(checkout, "web/test", `${name}.script`), "--trace", "trace.txt"],
      { cwd: dir, stdio: "inherit" });
    const shots = {};
    for (const file of await readdir(dir)) {
      if (file.endsWith(".png")) shots[file] = (await readFile(path.join(dir, file))).toString("base64");
    }
    const save = await readFile(path.join(dir, "savedata.dat")).catch(() => null);
    return { shots, save };
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

// The share of pixels in region [x, y, width, height] of the page's screen
// (the program's picture before scaling) that match the PNG to within a step
// of the RGB565 levels.
export function likeness(page, png, region) {
  return page.evaluate(async ({ png, region: [x, y, width, height] }) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const picture = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
                                            { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const scratch = new OffscreenCanvas(picture.width, picture.height).getContext("2d");
    scratch.drawImage(picture, 0, 0);
    const want = scratch.getImageData(x, y, width, height).data;
    const have = TidewickScreen.picture.getContext("2d").getImageData(x, y, width, height).data;
    let alike = 0;
    for (let i = 0; i < want.length; i += 4) {
      if (Math.abs(want[i] - have[i]) <= 8 && Math.abs(want[i + 1] - have[i + 1]) <= 4 &&
          Math.abs(want[i + 2] - have[i + 2]) <= 8) ++alike;
    }
    return alike / (width * height);
  }, { png, region });
}

// Waits until the page's screen matches the PNG in the region; on a timeout
// the page's screenshot is left in build/web/screens/LABEL.png.
export async function waitForScreen(page, png, region, label, timeout = 15000) {
  const end = Date.now() + timeout;
  let share = 0;
  while (Date.now() < end) {
    share = await likeness(page, png, region);
    if (share >= 0.99) return;
    await page.waitForTimeout(100);
  }
  await page.screenshot({ path: path.join(screens, `${label}.png`) });
  throw new Error(`the screen never showed ${label}: at last ${(share * 100).toFixed(1)}% of the region alike`);
}
