// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu before each game: it returns what the player chose.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <functional>
#include <string>
#include <vector>

// The files the menu offers, inside the data folder, as the configuration lists them: each list
// ends at its first empty entry.
struct MenuOffers {
  std::vector<std::string> backgrounds;
  std::vector<std::string> card_sets;
  std::function<void()> show_numbers =
      nullptr;  // R: shows the player's numbers until a button, if set
};

// What the player chose: a game with these settings, or START, which quits where the program can
// (platform/abilities.h: can_quit) and otherwise asks for the splash and then a fresh visit.
enum class MenuAction { Play, Splash, Quit };
struct MenuChoice {
  MenuAction action = MenuAction::Play;
  int seat_count = 0;  // the rest is set for Play only
  int game_speed = 0;
  std::string background_path;
  std::string card_set_path;
  bool elimination_mode = false;
};

// A menu visit's pictures and font: opened when the visit starts and freed when it ends. The
// program owns them, so that a quit during the visit (a shutdown step) frees them too.
struct MenuResources {
  SDL_Surface* picture = nullptr;
  SDL_Surface* selector = nullptr;
  TTF_Font* font = nullptr;
};

// Shows the menu until B on one of the two start buttons (Play) or START (Quit or Splash), with
// its pictures and font in `resources`, and frees them before it returns. Before Quit it writes
// "Font closed". Presses made before the menu was shown are dropped. On the desktop's keyboard
// (platform/abilities.h: desktop_keys) the picture names keys, and START (Esc) first asks "Esc
// again to quit" on the screen: only a second START in a row ends the visit.
MenuChoice run_menu(const MenuOffers& offers, MenuResources& resources);

// Frees the pictures and the font of a menu visit, if one is open (the orderly quit path).
void free_menu_resources(MenuResources& resources);
