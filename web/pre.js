// Runs inside hunch.js before main(): the data folder (/data, given as --data-dir by the page)
// lives in IndexedDB, read back before the game opens its preference store there. Writes are
// synced back by the game after each committed store write (engine/platform/platform_web.cpp).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var dir = '/data';
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('hunch-storage');
  FS.syncfs(true, function (err) {
    if (err) console.error('hunch: cannot read the saved data: ' + err);
    // The journals and the debug log of an earlier visit: each visit's lines are on the
    // console, and the stored copies would only grow.
    ['analytics.jsonl', 'social.jsonl', 'ads.jsonl', 'device.jsonl', 'log.txt'].forEach(function (name) {
      try { FS.unlink(dir + '/' + name); } catch (e) { /* absent */ }
    });
    removeRunDependency('hunch-storage');
  });
});
