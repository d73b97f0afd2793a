// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures loaded in the screen's cheapest form, and the blit that carries them to the screen.
#include "gfx/pictures.h"

#include <SDL/SDL_image.h>

#include <functional>

#include "gfx/pieces.h"
#include "gfx/screen_form.h"
#include "log/log.h"
#include "platform/abilities.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "platform/seams.h"

SDL_Surface* load_picture(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    report_unopened(file);
    log_text("Couldn't load Image");
    return nullptr;
  }
  // Without alpha or a colour key a picture is opaque: straight to the screen's format, the
  // pixels the round way through alpha would give. The page keeps every picture with alpha.
  if (!pictures_keep_alpha() && !loaded->format->Amask && !(loaded->flags & SDL_SRCCOLORKEY)) {
    SDL_Surface* plain = plain_from_rgb(loaded);
    if (!plain) plain = display_format(loaded);
    SDL_FreeSurface(loaded);
    return plain;
  }
  SDL_Surface* with_alpha = SDL_DisplayFormatAlpha(loaded);
  SDL_FreeSurface(loaded);
  return with_alpha ? screen_form(with_alpha) : nullptr;
}

void blit_at(int x, int y, SDL_Surface* source, SDL_Surface* target, SDL_Rect* clip) {
  if (seams && seams->before_blit) seams->before_blit(x, y, source, target, clip);
  if (!source || !target) return;
  SDL_Rect where = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_Surface* piece = clip ? piece_of(source, *clip) : nullptr;
  if (piece)
    SDL_UpperBlit(piece, nullptr, target, &where);
  else
    SDL_UpperBlit(source, clip, target, &where);
}
