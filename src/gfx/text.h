// SPDX-License-Identifier: GPL-3.0-or-later
// Text on the screen: fonts, lines drawn in black, their widths, and the rendered texts kept.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstddef>
#include <string>

// Opens a TrueType font at this size. On failure writes the file and SDL's reason to standard
// error and returns null (the text primitive then draws nothing). Caller closes it.
TTF_Font* open_font(const std::string& file, int points);

// Draws one line of Latin-1 text in black onto `screen` at (x, y).
// An empty text or a null font draws nothing. Each text is rendered once per font and kept
// (see below), so the redraws of a hand only copy it. Where a text lies wholly on the screen,
// the pixels of its box before and after it was drawn there are kept with it; when the box
// holds the same pixels again, the kept result is copied instead of blending the text anew
// (the very same pixels, for a compare and a copy).
void draw_text(const std::string& text, int x, int y, TTF_Font* font);

// How wide the text is in `font`, in pixels (0 for an empty text or a null font).
int text_width(const std::string& text, TTF_Font* font);

// The text as it fits `width` pixels in `font`: itself when it fits; otherwise its longest start
// that still fits with an ending "." after it (spaces before the mark dropped), so a letter is
// never cut in two; "" when not even that fits. A null font leaves the text as it is.
std::string fitted_text(const std::string& text, TTF_Font* font, int width);

// The picture draw_text keeps for a text (owned by the text cache; null where draw_text draws
// nothing), so that its pixels can be compared with SDL's own blit of it.
SDL_Surface* text_picture(const std::string& text, TTF_Font* font);

// The rendered texts are owned here, at most TEXT_CACHE_LIMIT of them (a full cache is emptied).
// close_font drops a font's texts and closes it (font becomes null; a null font is left alone);
// every font draw_text has used must be closed through it. clear_text_cache frees them all
// (shutdown, before SDL goes down). cached_text_count tells how many are kept.
constexpr std::size_t TEXT_CACHE_LIMIT = 512;
void close_font(TTF_Font*& font);
void clear_text_cache();
std::size_t cached_text_count();

// An amount as the table shows it: "%g" style, so 1000000 is "1e+06".
std::string amount_text(int amount);
