// The page is an installed game: the program finds its pack in
// /share/tidewick/ (where the page's loader puts it) and writes its files in
// the per-user folder, here /save/tidewick/. /save is kept in IndexedDB across
// reloads and browser restarts: loaded whole before main() runs, and changed
// one entry at a time by each fsync the program makes after a write
// (save_store.pre.js), so that a file replaced whole or not at all lands in
// IndexedDB the same way.
Module.preRun = (Module.preRun || []).concat(() => {
  ENV.XDG_DATA_HOME = "/save";
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("tidewick-save");
  FS.syncfs(true, (error) => {
    if (error) err(`the saved files could not be read: ${error}`);
    // What the load itself wrote is no change of the program's.
    Module.tidewickSaveStore.watch();
    removeRunDependency("tidewick-save");
  });
});
