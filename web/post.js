// Appended to the game's script in the web page.
//
// The page's text surfaces are as wide as the browser measures the text; an oblique font leans
// past that width and would lose its last pixel column, so every text gets two more pixels.
(function () {
  var measured = SDL.estimateTextWidth;
  SDL.estimateTextWidth = function (fontData, text) {
    return measured(fontData, text) + 2;
  };
})();
