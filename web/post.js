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
  // What goes wrong with the saved games is said on the page itself: in the live region (a
  // screen reader hears it) and in a line under the picture; said once until they are kept again.
  var note = document.createElement('p');
  note.className = 'note';
  note.id = 'saves-note';
  note.setAttribute('role', 'status');
  var screen = document.getElementById('screen');
  if (screen && screen.parentNode) screen.parentNode.insertBefore(note, screen.nextSibling);
  else document.body.appendChild(note);
  Module.savesSaid = function (words) {
    note.textContent = words;
    if (Module['velvetTell']) Module['velvetTell'](words);
  };
  var lossSaid = false;
  function notKept(why) {
    console.warn('Saved games not kept: ' + why);
    Module['savesState'] = 'failed';
    if (lossSaid) return;
    lossSaid = true;
    Module.savesSaid('Saved games not kept: ' + why + '. This game is not being kept; ' +
      'it is tried again at the next choice.');
  }

  // Tabs of the page share the browser's storage, each with its own copy of /saves read in when
  // it opened. A tab writes back only what it changed itself (never a file another tab wrote,
  // never removes one it did not remove), and a game is played in one tab at a time: the game
  // claims its journal (Module.claimGame, asked by the game for each journal it makes or goes
  // on with), and the claim is refused while another tab holds it, or when this tab's copy is
  // older than what another tab kept of it. Claims live in localStorage, renewed while the tab
  // lives and let go when it is left; one not renewed for a while belongs to a closed tab.
  var CLAIM_PREFIX = 'velvet-limit claim ', CLAIM_RENEW_MS = 2000, CLAIM_STALE_MS = 8000;
  var tab = Date.now().toString(36) + Math.random().toString(36).slice(2);
  var claimed = {};
  var store = window['localStorage'];
  function claimOf(path) {
    try {
      return JSON.parse(store['getItem'](CLAIM_PREFIX + path) || 'null');
    } catch (error) {
      return null;
    }
  }
  function mtimeOf(path) {
    try {
      var stat = FS.stat(path);
      return { time: stat.mtime.getTime(), size: stat.size };
    } catch (error) {
      return { time: 0, size: 0 };
    }
  }
  // The claim renewed; `kept` (the file as the storage now holds it) when it was written back.
  function writeClaim(path, kept) {
    var claim = claimOf(path) || { 'time': 0, 'size': 0 };
    if (kept) {
      claim['time'] = kept.time;
      claim['size'] = kept.size;
    }
    claim['tab'] = tab;
    claim['at'] = Date.now();
    try {
      store['setItem'](CLAIM_PREFIX + path, JSON.stringify(claim));
    } catch (error) {
      console.warn('The claim on ' + path + ' is not kept: ' + error);
    }
  }
  Module['claimGame'] = function (path) {
    var claim = claimOf(path), file = mtimeOf(path);
    if (claim && claim['tab'] !== tab) {
      if (Date.now() - claim['at'] < CLAIM_STALE_MS) return 0;  // played in another tab
      // Another tab kept more of it than this tab's copy holds, or made it: not this tab's.
      if (file.size === 0 || claim['size'] > file.size || claim['time'] > file.time) return 0;
    }
    claimed[path] = true;
    // A claim new to this tab: what the storage holds is this tab's copy, as read in or made.
    writeClaim(path, claim && claim['tab'] === tab ? null : file);
    return 1;
  };
  setInterval(function () {
    Object.keys(claimed).forEach(function (path) { writeClaim(path, null); });
  }, CLAIM_RENEW_MS);
  addEventListener('pagehide', function () {
    Object.keys(claimed).forEach(function (path) {
      var claim = claimOf(path);
      if (claim && claim['tab'] === tab) {
        claim['at'] = 0;  // let go, what it kept still known
        store['setItem'](CLAIM_PREFIX + path, JSON.stringify(claim));
      }
    });
  });

  // What this tab last read from or wrote to the storage, by path: its timestamp.
  var known = {};
  var reconcile = IDBFS.reconcile;
  IDBFS.reconcile = function (src, dst, callback) {
    if (dst.type !== 'remote') {
      Object.keys(src.entries).forEach(function (path) {
        known[path] = src.entries[path]['timestamp'].getTime();
      });
      return reconcile(src, dst, callback);
    }
    // Writing back: what this tab changed goes; everything else stays as the storage has it.
    var mine = { type: src.type, db: src.db, entries: {} }, removed = [];
    Object.keys(src.entries).forEach(function (path) {
      var entry = src.entries[path];
      if (known[path] !== entry['timestamp'].getTime()) mine.entries[path] = entry;
      else if (dst.entries[path]) mine.entries[path] = dst.entries[path];
    });
    Object.keys(dst.entries).forEach(function (path) {
      if (mine.entries[path]) return;
      if (path in known && !src.entries[path]) removed.push(path);  // this tab removed it
      else mine.entries[path] = dst.entries[path];
    });
    reconcile(mine, dst, function (error) {
      if (!error) {
        Object.keys(mine.entries).forEach(function (path) {
          if (src.entries[path] !== mine.entries[path]) return;
          known[path] = mine.entries[path]['timestamp'].getTime();
          if (claimed[path]) writeClaim(path, mtimeOf(path));
        });
        removed.forEach(function (path) { delete known[path]; });
      }
      callback(error);
    });
  };

  // A write to the browser's storage that does not answer in this time (a full storage may
  // never answer) counts as failed; the next choice tries again.
  var SYNC_TIMEOUT_MS = 4000;
  var syncing = false, again = false, attempt = 0;
  Module['savesState'] = 'kept';
  Module.keepSaves = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    Module['savesState'] = 'syncing';
    var mine = ++attempt;
    var done = function (error) {
      if (mine !== attempt || !syncing) return;  // answered after it was given up
      clearTimeout(timer);
      syncing = false;
      if (error) {
        notKept(error.message || String(error));
      } else {
        Module['savesState'] = 'kept';
        if (lossSaid) Module.savesSaid('Saved games are kept again.');
        lossSaid = false;
      }
      if (again) {
        again = false;
        Module.keepSaves();
      }
    };
    var timer = setTimeout(function () {
      if (mine !== attempt) return;
      syncing = false;
      again = false;
      ++attempt;
      notKept('the browser\'s storage did not answer (it may be full)');
    }, SYNC_TIMEOUT_MS);
    try {
      FS.syncfs(false, done);
    } catch (error) {
      done(error);
    }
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
Module['savesSaid'] = Module.savesSaid;
// The audio element the music plays in (null before the first track), for the page's tests.
Module['musicAudio'] = function () { return SDL.music.audio || null; };
