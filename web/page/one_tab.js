// One tab plays at a time: the page holds the Web Lock "tidewick" while its
// program runs. A tab that finds it held offers "Play here", which asks the
// playing tab (on a BroadcastChannel) to stop its program, writing nothing
// more, and let go; that tab then says the game plays elsewhere, with the
// same button. Browsers without Web Locks play as before.
"use strict";

const TidewickOneTab = (() => {
  const LOCK = "tidewick";
  // Set by a stopped tab's "Play here": it loads anew and takes the game back.
  const HANDOVER = "tidewick-play-here";
  // A playing tab that cannot answer (frozen in the background) loses the lock after this.
  const ANSWER_MS = 3000;
  const notice = document.getElementById("notice");
  const button = notice.querySelector("button");
  const channel = "BroadcastChannel" in window ? new BroadcastChannel(LOCK) : null;
  let start = null;
  let letGo = null;
  let stopped = false;

  function show(text, onPlayHere) {
    notice.querySelector("p").textContent = text;
    button.disabled = false;
    button.onclick = onPlayHere;
    notice.hidden = false;
    document.body.dataset.notice = "";
  }

  function play(lock) {
    if (!lock) {
      show("Tidewick is open in another tab.", takeOver);
      return undefined;
    }
    notice.hidden = true;
    delete document.body.dataset.notice;
    start();
    return new Promise((resolve) => { letGo = resolve; });
  }

  async function stop() {
    if (!letGo || stopped) return;
    stopped = true;
    document.dispatchEvent(new CustomEvent("tidewick-outing", { detail: false }));
    if (Module.tidewickStop) {
      await Module.tidewickStop();
    } else {
      // The program has not started yet: it never will.
      Module.preRun = [() => addRunDependency("another tab plays")].concat(Module.preRun || []);
    }
    show("Tidewick is playing in another tab.", () => {
      sessionStorage.setItem(HANDOVER, "1");
      location.reload();
    });
    letGo();
  }

  function takeOver() {
    button.disabled = true;
    const waiting = new AbortController();
    // Given up on below (nothing held: stop does nothing), or later taken by yet another tab.
    navigator.locks.request(LOCK, { signal: waiting.signal }, play).catch(stop);
    if (channel) channel.postMessage("let-go");
    setTimeout(() => {
      if (letGo) return;
      waiting.abort();
      navigator.locks.request(LOCK, { steal: true }, play).catch(stop);
    }, ANSWER_MS);
  }

  if (channel) channel.onmessage = (event) => { if (event.data === "let-go") stop(); };

  return {
    // Calls begin() once this tab may play.
    run(begin) {
      start = begin;
      if (!navigator.locks) {
        begin();
      } else if (sessionStorage.getItem(HANDOVER)) {
        sessionStorage.removeItem(HANDOVER);
        takeOver();
      } else {
        // A lock taken from this tab (another one stole it) ends its play too.
        navigator.locks.request(LOCK, { ifAvailable: true }, play).catch(stop);
      }
    },
  };
})();
