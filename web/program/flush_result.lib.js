// fsync under ASYNCIFY flushes the file's folder to its storage (IndexedDB for
// the kept folder) and waits for it; emscripten 3.1.6's own version hands a
// failed flush back as a success, so a save lost on the way would look kept.
// This one is the same but for that: a failed flush is EIO.
mergeInto(LibraryManager.library, {
  fd_sync__sig: "ii",
  fd_sync: function (fd) {
    var stream;
    try {
      stream = SYSCALLS.getStreamFromFD(fd);
    } catch (e) {
      if (typeof FS == "undefined" || !(e instanceof FS.ErrnoError)) throw e;
      return e.errno;
    }
    return Asyncify.handleSleep(function (wakeUp) {
      var mount = stream.node.mount;
      if (!mount.type.syncfs) {
        wakeUp(0);
        return;
      }
      mount.type.syncfs(mount, false, function (error) {
        wakeUp(error ? {{{ cDefine("EIO") }}} : 0);
      });
    });
  },
});
