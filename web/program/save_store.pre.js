// The kept folder's storage, one entry at a time. IndexedDB holds an entry per
// path in IDBFS's own format (so earlier visits' files still load), but a
// flush sends only the paths this page changed: each one it still has is
// stored, each one it removed is deleted. A whole-folder sync would delete
// whatever another tab stored since this one loaded.
Module.tidewickSaveStore = (() => {
  const ROOT = "/save";
  const changed = new Set();
  let pending = 0;
  let idle = [];
  let stopped = false;

  const inside = (path) => path.startsWith(`${ROOT}/`);
  const absolute = (path) => (typeof path === "string" ? PATH_FS.resolve(path) : "");

  function note(path) {
    if (inside(path)) changed.add(path);
  }

  // A renamed or removed folder takes its whole tree along.
  function noteTree(path) {
    note(path);
    try {
      if (!FS.isDir(FS.stat(path).mode)) return;
      for (const name of FS.readdir(path)) if (name !== "." && name !== "..") noteTree(PATH.join2(path, name));
    } catch {}
  }

  // The folders down to a path must be stored for the path to load again.
  function withFolders(path) {
    const paths = [];
    for (let at = path; inside(at); at = PATH.dirname(at)) paths.push(at);
    return paths;
  }

  function store(paths, done) {
    IDBFS.getDB(ROOT, (error, db) => {
      if (error) return done(error);
      let transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      } catch (thrown) {
        return done(thrown);
      }
      const entries = transaction.objectStore(IDBFS.DB_STORE_NAME);
      transaction.oncomplete = () => done(null);
      transaction.onabort = () => done(transaction.error || new Error("the save folder's storage refused the change"));
      transaction.onerror = (event) => event.preventDefault();
      try {
        // Folders before what they hold, so that a load recreates them in order.
        for (const path of [...paths].sort()) {
          if (FS.analyzePath(path).exists) {
            IDBFS.loadLocalEntry(path, (failure, entry) => {
              if (failure) throw failure;
              entries.put(entry, path);
            });
          } else {
            entries.delete(path);
          }
        }
      } catch (thrown) {
        transaction.abort();
      }
    });
  }

  return {
    // Called once FS exists: every change to the folder's names and contents is noted.
    watch() {
      const wrap = (name, before, after) => {
        const original = FS[name];
        FS[name] = function (...args) {
          const noted = before ? before(...args) : null;
          const result = original.apply(this, args);
          if (after) after(noted, ...args);
          return result;
        };
      };
      wrap("open", null, (_, path, flags) => {
        const mode = typeof flags === "string" ? FS.modeStringToFlags(flags) : flags;
        if (mode & (1 | 2 | 64 | 512)) note(absolute(path));  // O_WRONLY, O_RDWR, O_CREAT, O_TRUNC
      });
      wrap("rename", (from) => noteTree(absolute(from)), (_, from, to) => noteTree(absolute(to)));
      wrap("unlink", null, (_, path) => note(absolute(path)));
      wrap("rmdir", null, (_, path) => note(absolute(path)));
      wrap("mkdir", null, (_, path) => note(absolute(path)));
    },

    // Stores `path` and its folders with every change noted so far; done(error).
    flush(path, done) {
      if (stopped) return;
      const target = absolute(path);
      if (!inside(target) && target !== ROOT && changed.size === 0) return done(null);
      const paths = new Set(changed);
      if (inside(target)) withFolders(target).forEach((at) => paths.add(at));
      for (const at of changed) withFolders(PATH.dirname(at)).forEach((folder) => paths.add(folder));
      changed.clear();
      ++pending;
      store(paths, (error) => {
        // What failed to land stays noted for the next flush.
        if (error) paths.forEach((at) => changed.add(at));
        if (--pending === 0) idle.splice(0).forEach((resolve) => resolve());
        if (!stopped) done(error);
      });
    },

    // No flush starts from now on; resolves once the ones under way have landed.
    stop() {
      stopped = true;
      return pending === 0 ? Promise.resolve() : new Promise((resolve) => idle.push(resolve));
    },
  };
})();
