// SPDX-License-Identifier: GPL-3.0-or-later
// The cache of picture pieces that blit_at (gfx/pictures.h) copies clips from.
#pragma once

#include <SDL/SDL.h>

// The piece of `sheet` that stands for `clip`, cut at the first call and kept with the pixels
// the sheet had then; the sheet is held (SDL's refcount) while it has pieces. Null, for a plain
// clip blit, when the clip is not wholly inside the sheet, the sheet has a palette or one alpha
// for all its pixels, the piece cannot be cut, and in the page (its canvas copies clips itself).
SDL_Surface* piece_of(SDL_Surface* sheet, const SDL_Rect& clip);

// Frees the pieces of the sources whose owners have freed them (each source stays allocated
// while it has pieces). Called when a new source is cut and when the table pictures are freed.
void release_freed_sheets();
