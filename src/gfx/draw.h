// Picture, blit and text primitives that carry everything to the screen.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <string>

// Writes one line to standard error naming a picture, font or music file that could not be
// opened, with SDL's reason, so a missing file is easy to find. The log texts stay as they are.
void report_unopened(const std::string& file);

// Loads a picture (any format SDL_image reads) converted to the screen's format with alpha.
// On failure logs "Couldn't load Image" with no line end and returns null. Caller frees it.
SDL_Surface* load_picture(const std::string& file);

// Opens a TrueType font at this size. On failure writes the file and SDL's reason to standard
// error and returns null (the text primitive then draws nothing). Caller closes it.
TTF_Font* open_font(const std::string& file, int points);

// Copies `clip` of `source` (all of it when clip is null) onto `target` with its top-left
// corner at (x, y); SDL clips at the target's edges. A null source or target draws nothing.
void blit_at(int x, int y, SDL_Surface* source, SDL_Surface* target, SDL_Rect* clip = nullptr);

// Draws one line of Latin-1 text in black onto `screen` at (x, y).
// An empty text or a null font draws nothing.
void draw_text(const std::string& text, int x, int y, TTF_Font* font);

// An amount as the table shows it: "%g" style, so 1000000 is "1e+06".
std::string amount_text(int amount);
