// SPDX-License-Identifier: GPL-3.0-or-later
// Appended to the game's script in the web page: two mends to emscripten's SDL, the sound
// brought back when the page comes back, and the table's sounds fetched.
(function () {
  // The page's text surfaces are as wide as the browser measures the text; an oblique font
  // leans past that width and would lose its last pixel column, so every text gets two more.
  var measured = SDL.estimateTextWidth;
  SDL.estimateTextWidth = function (fontData, text) {
    return measured(fontData, text) + 2;
  };
  // Chromium and Safari report the main row's "=/+" and "-" keys as 187 and 189, which SDL's
  // table does not know; they are SDL's '=' and '-', as Firefox's codes already are.
  SDL.keyCodes[187] = 61;
  SDL.keyCodes[189] = 45;
  // A phone's browser suspends the page's sound while it is hidden: the page calls this when it
  // shows again.
  Module.resumeSound = function () {
    if (SDL.audioContext && SDL.audioContext.state === 'suspended') SDL.audioContext.resume();
    var music = SDL.music.audio;
    if (music && music.paused) {
      Promise.resolve(music.play()).catch(function (error) {
        console.warn('Music not resumed: ' + error);
      });
    }
  };
  // The table's sounds (data/sound_*.wav of the game, beside the page), fetched once the first
  // frame shows, into /data; the game loads them at its first sound once they are
  // all there or failed to come (Module.soundsOnTheirWay, platform/platform.cpp).
  Module.fetchSounds = function () {
    var names = ['deal', 'board', 'chips', 'check', 'fold', 'won', 'lost'];
    Promise.all(names.map(function (name) {
      return fetch('sound_' + name + '.wav').then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.arrayBuffer();
      }).then(function (bytes) {
        FS.writeFile('/data/sound_' + name + '.wav', new Uint8Array(bytes));
      }).catch(function (error) {
        console.warn('Sound ' + name + ' not loaded: ' + error);
      });
    })).then(function () { Module['soundsOnTheirWay'] = false; });
  };
  // Each sound the mixer starts is told to Module.onSoundPlayed, when the page's tests set it.
  var playWebAudio = SDL.playWebAudio;
  SDL.playWebAudio = function (audio) {
    if (Module['onSoundPlayed']) Module['onSoundPlayed'](audio.resource.source);
    return playWebAudio.apply(this, arguments);
  };
})();

// The player's games (journals, hand histories) live in /saves, kept in the browser's storage
// (IndexedDB): read in before the game starts (Module.savesReady), written back after each line
// the game makes last (Module.keepSaves, called by the game) and when the page is hidden or left.
(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  // The storage is read in once the runtime's memory exists (before it runs, the runtime waiting
  // on it): a read that beat the module's start failed half-way through its first file, and the
  // file it left open took the place of standard output.
  Module.savesReady = new Promise(function (ready) {
    addOnPreRun(function () {
      addRunDependency('saves');
      FS.syncfs(true, function (error) {
        if (error) console.warn('Saved games not read: ' + error);
        removeRunDependency('saves');
        ready();
      });
    });
  });
  var syncing = false, again = false;
  Module.keepSaves = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn('Saved games not kept: ' + error);
      syncing = false;
      if (again) {
        again = false;
        Module.keepSaves();
      }
    });
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.keepSaves();
  });
  addEventListener('pagehide', function () { Module.keepSaves(); });

  // A journal chosen as a file is played back: it is kept as /saves/replay.journal and the page
  // starts again with ?replay, which starts the game with --replay on it.
  Module.replayArguments = function () {
    return new URLSearchParams(location.search).has('replay')
      ? ['--replay', '/saves/replay.journal'] : null;
  };
  var chooser = document.createElement('p');
  chooser.className = 'note';
  chooser.id = 'replay-chooser';
  chooser.innerHTML = '<label>Play back a game\'s journal: <input type="file" id="replay-file" ' +
    'accept=".journal,text/plain"></label>';
  (document.querySelector('main') || document.body).appendChild(chooser);
  document.getElementById('replay-file').addEventListener('change', function (event) {
    var file = event.target.files[0];
    if (!file) return;
    file.arrayBuffer().then(function (bytes) {
      return Module.savesReady.then(function () {
        FS.writeFile('/saves/replay.journal', new Uint8Array(bytes));
        FS.syncfs(false, function () { location.search = '?replay'; });
      });
    });
  });
})();

// The page's own script (web/shell.html) is not compiled with the game's, whose property names
// Closure shortens: what it calls is handed over under the names it uses.
Module['resumeSound'] = Module.resumeSound;
Module['fetchSounds'] = Module.fetchSounds;
Module['savesReady'] = Module.savesReady;
Module['keepSaves'] = Module.keepSaves;
Module['replayArguments'] = Module.replayArguments;
// The audio element the music plays in (null before the first track), for the page's tests.
Module['musicAudio'] = function () { return SDL.music.audio || null; };
