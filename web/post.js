// Appended to the game's script in the web page: two mends to emscripten's SDL, and the sound
// brought back when the page comes back.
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
})();
