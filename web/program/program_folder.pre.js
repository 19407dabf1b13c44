// The program's folder is /pack: the asset pack, and beside it what the program
// writes. Those written files are kept in /save, which IndexedDB holds across
// reloads and browser restarts: they are put back into /pack before main()
// runs (never over a file of the pack), and Module.tidewickKeepWrites(), called between two turns of the
// message loop (so never halfway through a save), copies what changed since to
// /save and flushes it. One flush is one IndexedDB transaction, so a file lands
// whole or not at all. The program never writes into /save itself: under
// ASYNCIFY every fsync there would start a flush of the whole folder of its
// own, mid-save and overlapping the others.
Module.arguments = ["--dir", "/pack/"];

(() => {
  const PROGRAM = "/pack";
  const KEPT = "/save";
  // Name to "inode mtime size" as last seen; the pack's own files never change.
  const seen = new Map();
  const kept = new Set();
  const packFiles = new Set();

  const identity = (name) => {
    const info = FS.stat(`${PROGRAM}/${name}`);
    return `${info.ino} ${info.mtime.getTime()} ${info.size}`;
  };
  const names = (folder) => FS.readdir(folder).filter((name) => name !== "." && name !== "..");

  Module.preRun = (Module.preRun || []).concat(() => {
    FS.mkdir(KEPT);
    FS.mount(IDBFS, {}, KEPT);
    addRunDependency("tidewick-save");
    FS.syncfs(true, (error) => {
      if (error) err(`the saved files could not be read: ${error}`);
      removeRunDependency("tidewick-save");
    });
    // Once the pack is in place too; a kept file never stands in for one of the pack's.
    addOnPreMain(() => {
      for (const name of names(PROGRAM)) packFiles.add(name);
      for (const name of names(KEPT)) {
        if (packFiles.has(name)) continue;
        FS.writeFile(`${PROGRAM}/${name}`, FS.readFile(`${KEPT}/${name}`));
        kept.add(name);
      }
      for (const name of kept) seen.set(name, identity(name));
    });
  });

  // Settles when every flush asked for so far is stored; flushes never overlap.
  Module.tidewickSaved = Promise.resolve();
  const flush = () => {
    Module.tidewickSaved = Module.tidewickSaved.then(() => new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        if (error) err(`the saved files could not be written: ${error}`);
        resolve();
      });
    }));
  };

  Module.tidewickKeepWrites = () => {
    let changed = false;
    for (const name of names(PROGRAM)) {
      if (packFiles.has(name)) continue;
      const now = identity(name);
      if (seen.get(name) === now) continue;
      FS.writeFile(`${KEPT}/${name}`, FS.readFile(`${PROGRAM}/${name}`));
      seen.set(name, now);
      kept.add(name);
      changed = true;
    }
    for (const name of kept) {
      if (seen.has(name) && FS.analyzePath(`${PROGRAM}/${name}`).exists) continue;
      FS.unlink(`${KEPT}/${name}`);
      kept.delete(name);
      seen.delete(name);
      changed = true;
    }
    if (changed) flush();
  };
})();
