// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and the blit that carries them, whole or clipped, to the screen.
#pragma once

#include <SDL/SDL.h>

#include <functional>
#include <string>

// Loads a picture (any format SDL_image reads) in the screen's format, in the cheapest form
// its pixels allow: a plain surface when it is opaque, an RLE colour key when every pixel is
// either clear or opaque, RLE-accelerated alpha otherwise. On a 16-bit screen alpha below 8 is
// taken as clear and from 248 on as opaque, as the screen shows it anyway. Needs the video mode.
// On failure logs "Couldn't load Image" with no line end and returns null. Caller frees it.
SDL_Surface* load_picture(const std::string& file);

// Copies `clip` of `source` (all of it when clip is null) onto `target` with its top-left
// corner at (x, y); SDL clips at the target's edges. A null source or target draws nothing.
// A clip that lies wholly inside its source is cut out once into a piece of its own, kept with
// the pixels the source had then (so a picture is not drawn on after its first clip blit), and
// the piece is copied from then on; the pixels on the target are the same.
void blit_at(int x, int y, SDL_Surface* source, SDL_Surface* target, SDL_Rect* clip = nullptr);
