// Appended to the game's script in the web page: two mends to emscripten's SDL.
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
})();
