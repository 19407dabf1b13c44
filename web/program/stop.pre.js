// Stopping the program for good when another tab takes the game over: every
// wait of the program (web_backend.cpp) ends in Module.tidewickHold(), which
// never settles once stopped, so the program stays where it was; its sound
// ends, its message box goes, and no flush of the save folder starts again.
(() => {
  let stopped = false;
  const never = new Promise(() => {});

  Module.tidewickHold = () => (stopped ? never : undefined);

  // Resolves once the flushes under way have landed: from then on nothing of
  // this page reaches the save folder's storage.
  Module.tidewickStop = () => {
    stopped = true;
    Module.tidewickSound.stop();
    for (const dialog of document.querySelectorAll("dialog.message")) dialog.remove();
    return Module.tidewickSaveStore.stop();
  };
})();
