// /save keeps what the program writes across reloads and browser restarts:
// loaded from IndexedDB before main() runs, written back by Module.tidewickFlush(),
// which the program calls after each file it writes. One flush is one IndexedDB
// transaction, so a file lands whole or not at all.
Module.preRun = (Module.preRun || []).concat(() => {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("tidewick-save");
  FS.syncfs(true, (error) => {
    if (error) err(`the saved files could not be read: ${error}`);
    removeRunDependency("tidewick-save");
  });
});

// Settles when every flush asked for so far is stored; flushes never overlap.
Module.tidewickSaved = Promise.resolve();
Module.tidewickFlush = () => {
  Module.tidewickSaved = Module.tidewickSaved.then(() => new Promise((resolve) => {
    FS.syncfs(false, (error) => {
      if (error) err(`the saved files could not be written: ${error}`);
      resolve();
    });
  }));
};
