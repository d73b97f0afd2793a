// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's own forms of a picture, shared by the pictures, their pieces and the texts of
// src/gfx (not used outside it).
#pragma once

#include <SDL/SDL.h>

// A pixel's value, read or written in place (little-endian host, as on every target of the
// game); 2-byte and 4-byte pixels cost a plain load or store.
Uint32 pixel_of(const SDL_Surface* surface, int x, int y);
void set_pixel(SDL_Surface* surface, int x, int y, Uint32 value);

// A copy of a 24-bit RGB picture in the screen's 5-6-5 format, made the way SDL_DisplayFormat
// makes it, only cheaper; null when SDL would make it another way or it cannot be made.
SDL_Surface* plain_from_rgb(SDL_Surface* rgb);

// The cheapest screen-ready form of a surface in the display format with alpha (a plain copy,
// a copy with an RLE colour key, or itself with RLE alpha); takes the surface over, null if a
// conversion fails. With `snap` its alpha is first snapped to what a 16-bit screen shows.
SDL_Surface* screen_form(SDL_Surface* with_alpha, bool snap = true);
