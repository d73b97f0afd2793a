// Picture, blit and text primitives that carry everything to the screen.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstddef>
#include <functional>
#include <string>

// Writes one line to standard error: what failed, ": " and SDL's reason (SDL_GetError). The
// log on standard output keeps its own texts.
void report_failure(const std::string& what);

// report_failure for a picture, font or music file that could not be opened, named in quotes
// after "Can't open ", so a missing file is easy to find.
void report_unopened(const std::string& file);

// Loads a picture (any format SDL_image reads) in the screen's format, in the cheapest form
// its pixels allow: a plain surface when it is opaque, an RLE colour key when every pixel is
// either clear or opaque, RLE-accelerated alpha otherwise. On a 16-bit screen alpha below 8 is
// taken as clear and from 248 on as opaque, as the screen shows it anyway. Needs the video mode.
// On failure logs "Couldn't load Image" with no line end and returns null. Caller frees it.
SDL_Surface* load_picture(const std::string& file);

// Opens a TrueType font at this size. On failure writes the file and SDL's reason to standard
// error and returns null (the text primitive then draws nothing). Caller closes it.
TTF_Font* open_font(const std::string& file, int points);

// Copies `clip` of `source` (all of it when clip is null) onto `target` with its top-left
// corner at (x, y); SDL clips at the target's edges. A null source or target draws nothing.
// A clip that lies wholly inside its source is cut out once into a piece of its own, kept with
// the pixels the source had then (so a picture is not drawn on after its first clip blit), and
// the piece is copied from then on; the pixels on the target are the same.
void blit_at(int x, int y, SDL_Surface* source, SDL_Surface* target, SDL_Rect* clip = nullptr);

// Test seam: told of every blit_at call (a null picture too) before it copies anything, so a
// test can trace the drawing. Empty in the game.
extern std::function<void(int x, int y, SDL_Surface* source, SDL_Surface* target,
                          const SDL_Rect* clip)>
    before_blit;

// Frees the pieces of the sources whose owners have freed them (each source stays allocated
// while it has pieces). Called when a new source is cut and when the table pictures are freed.
void release_freed_sheets();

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
