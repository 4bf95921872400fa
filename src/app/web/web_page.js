// Runs before the program: the data folder lives in IndexedDB, read back before main starts and
// written after changes (the program calls lifetrailPage.save) and when the tab is hidden.
var lifetrailPage = {
  // index.html?test: the frames come from a test (test_driver.cpp), not from the browser.
  testing: new URLSearchParams(location.search).has('test'),
  saving: false,
  firstFrameMs: null,  // when the first frame was drawn, from the start of the page load
  again: false,
  save: function () {
    if (lifetrailPage.saving) { lifetrailPage.again = true; return; }
    lifetrailPage.saving = true;
    FS.syncfs(false, function (error) {
      lifetrailPage.saving = false;
      if (error) console.warn('lifetrail: the data folder was not saved: ' + error);
      if (lifetrailPage.again) { lifetrailPage.again = false; lifetrailPage.save(); }
    });
  },
};
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('lifetrail-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('lifetrail: the data folder could not be read back: ' + error);
    removeRunDependency('lifetrail-data');
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') lifetrailPage.save();
  });
});
