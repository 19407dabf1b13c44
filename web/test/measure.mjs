// Measures the page in chromium against its goals and prints the figures: the
// first picture after navigation, the transfer of a first visit, the time a
// play tick takes, the frames dropped at the game's 50 ms period and the
// page's memory. Usage: node web/test/measure.mjs (after a web build)
import { serve } from "../serve.mjs";
import { launchBrowser } from "./browser.mjs";
import { MENU_ENTRIES, MENU_TAB, nativeScreens, waitForScreen } from "./screen_match.mjs";
import { onScreen, out } from "./session.mjs";

const PLAY_SECONDS = 10;

// Records, from the first script on, when each picture came and how long
// each turn of the program's message loop kept the thread: from the timer that
// woke it to the next timer it set.
function instrument() {
  window.turns = [];
  window.presents = [];
  let woke = null;
  const setTimer = window.setTimeout;
  window.setTimeout = (callback, ms, ...rest) => {
    if (woke !== null) window.turns.push(performance.now() - woke);
    woke = null;
    return setTimer(() => {
      woke = performance.now();
      callback(...rest);
    }, ms);
  };
  addEventListener("DOMContentLoaded", () => {
    const present = TidewickScreen.present;
    TidewickScreen.present = (...args) => {
      present(...args);
      window.presents.push(performance.now());
      if (window.firstPicture === undefined) window.firstPicture = performance.now();
    };
  });
}

// The browser's own measure of a page's memory, on a fresh visit made
// cross-origin isolated as that measure requires.
async function pageMemory(at) {
  const browser = await launchBrowser({ viewport: { width: 480, height: 640 } });
  try {
    const page = await browser.context.newPage();
    await page.route("**/*", async (route) => {
      const response = await route.fetch();
      const headers = { ...response.headers(), "cross-origin-opener-policy": "same-origin",
                        "cross-origin-embedder-policy": "require-corp" };
      await route.fulfill({ response, headers });
    });
    await page.goto(at);
    await waitForScreen(page, shots["menu.png"], MENU_ENTRIES, "menu");
    return await page.evaluate(() => performance.measureUserAgentSpecificMemory().then((memory) => memory.bytes));
  } finally {
    await browser.close();
  }
}

async function tap(page, x, y) {
  await page.mouse.click(...(await onScreen(page, x, y)));
}

const { shots } = await nativeScreens("outing");
const server = await serve(out, { port: 0 });
const origin = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser({ viewport: { width: 480, height: 640 } });
try {
  const page = await browser.context.newPage();
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Network.enable");
  let transfer = 0;
  cdp.on("Network.loadingFinished", (event) => { transfer += event.encodedDataLength; });
  await page.addInitScript(instrument);
  await page.goto(origin);
  await page.waitForSelector("html[data-ready]");
  const firstPicture = await page.evaluate(() => window.firstPicture);

  await waitForScreen(page, shots["menu.png"], MENU_ENTRIES, "menu");
  await tap(page, 180, 90);
  await tap(page, 180, 90);
  await page.waitForTimeout(2000);
  await tap(page, 145, 300);
  await waitForScreen(page, shots["outing.png"], MENU_TAB, "outing");
  await page.mouse.move(...(await onScreen(page, 120, 200)));
  await page.mouse.down();
  await page.waitForTimeout(1500);
  await page.mouse.up();
  await page.waitForTimeout(3000);

  await page.evaluate(() => { window.turns = []; window.presents = []; });
  await page.waitForTimeout(PLAY_SECONDS * 1000);
  const { turns, presents } = await page.evaluate(() => ({ turns: window.turns, presents: window.presents }));
  const gaps = presents.slice(1).map((at, i) => at - presents[i]);
  const sorted = [...turns].sort((a, b) => a - b);
  const quantile = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  await cdp.send("Performance.enable");
  const heap = (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "JSHeapTotalSize").value;
  const wasm = await page.evaluate(() => HEAPU8.length);
  const mb = (bytes) => (bytes / 1048576).toFixed(1);
  console.log(`first picture after navigation: ${firstPicture.toFixed(0)} ms`);
  console.log(`transfer of the first visit: ${mb(transfer)} MB`);
  console.log(`play tick: median ${quantile(0.5).toFixed(2)} ms, 99th percentile ${quantile(0.99).toFixed(2)} ms, ` +
              `longest ${sorted.at(-1).toFixed(2)} ms over ${turns.length} turns`);
  console.log(`frames: ${presents.length} in ${PLAY_SECONDS} s, ${gaps.filter((gap) => gap > 75).length} gaps over 75 ms, ` +
              `longest ${Math.max(...gaps).toFixed(1)} ms`);
  console.log(`memory: ${mb(await pageMemory(origin))} MB as the browser measures the page at the menu; ` +
              `${mb(wasm)} MB of WebAssembly memory and ${mb(heap)} MB of JavaScript heap in the outing`);
} finally {
  await browser.close();
  server.close();
}
