// Picture, blit and text primitives.
#include "gfx/draw.h"

#include <SDL/SDL_image.h>

#include <iostream>
#include <sstream>

#include "app/globals.h"
#include "log/log.h"

void report_unopened(const std::string& file) {
  // One write, so the line is never split by the music thread's own.
  std::cerr << ("Can't open \"" + file + "\": " + SDL_GetError() + "\n") << std::flush;
}

SDL_Surface* load_picture(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    report_unopened(file);
    log_text("Couldn't load Image");
    return nullptr;
  }
  SDL_Surface* converted = SDL_DisplayFormatAlpha(loaded);
  SDL_FreeSurface(loaded);
  return converted;
}

TTF_Font* open_font(const std::string& file, int points) {
  TTF_Font* font = TTF_OpenFont(file.c_str(), points);
  if (!font) report_unopened(file);
  return font;
}

void blit_at(int x, int y, SDL_Surface* source, SDL_Surface* target, SDL_Rect* clip) {
  if (!source || !target) return;
  SDL_Rect where = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_UpperBlit(source, clip, target, &where);
}

void draw_text(const std::string& text, int x, int y, TTF_Font* font) {
  if (text.empty() || !font || !screen) return;
  const SDL_Color black = {0, 0, 0, 0};
  SDL_Surface* rendered = TTF_RenderText_Blended(font, text.c_str(), black);
  blit_at(x, y, rendered, screen);
  if (rendered) SDL_FreeSurface(rendered);
}

std::string amount_text(int amount) {
  std::ostringstream text;
  text << static_cast<double>(amount);
  return text.str();
}
