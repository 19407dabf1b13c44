// fsync under ASYNCIFY makes what changed in the kept folder durable in its
// storage (Module.tidewickSaveStore, save_store.pre.js) and waits for it; a
// failed store is EIO, never a success. Once the page stops the program, a
// flush never returns: the program stays where it was and writes nothing more.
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
      Module.tidewickSaveStore.flush(stream.path, function (error) {
        wakeUp(error ? {{{ cDefine("EIO") }}} : 0);
      });
    });
  },
});
