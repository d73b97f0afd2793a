// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers of the SDL layer.
#include "support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "gfx/display.h"
#include "gfx/pictures.h"
#include "gfx/pieces.h"
#include "gfx/sounds.h"
#include "gfx/text.h"
#include "input/wait.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/seams.h"
#include "platform/shutdown.h"
#include "platform/volume.h"

namespace {

// The test program's two fonts (test_main.cpp).
Display fonts;

}  // namespace

// Fills the shared value that test_display copies, so it has to run before a test makes its
// display.
void open_test_fonts() {
  fonts.font_oblique = TTF_OpenFont(FONT_OBLIQUE_PATH, 11);
  fonts.font_bold = TTF_OpenFont(FONT_BOLD_PATH, 11);
}

void close_test_fonts() {
  close_fonts(fonts);
}

// Returns a copy: pictures a test loads into it do not reach the shared value, but the font
// pointers are the same ones.
Display test_display() {
  return fonts;
}

void reset_everything() {
  // The pieces cut from pictures the last test freed go with them.
  release_freed_sheets();
  reset_volume();
  reset_shutdown();
  seams->before_wait = nullptr;
  seams->before_blit = nullptr;
  seams->before_flip = nullptr;
  // Timed pauses return at once, so a test need not sit through them; one that checks them sets
  // its own function afterwards.
  seams->pause_function = [](Uint32) {};
  seams->channel_calls = mixer_channel_calls();
  // Undoes what a test changed on the device, such as joystick_present or keys_act_as_pad.
  test_device() = built_device();
  SDL_Event event;
  // Empties the queue, so a press one test left unread cannot answer a wait in the next.
  while (SDL_PollEvent(&event)) {
  }
}

std::string program_command() {
  const std::string emulator = VELVET_EMULATOR;
  // With an emulator its name and a space come first; without one the result is just the quoted
  // binary.
  return (emulator.empty() ? "" : emulator + " ") + "'" VELVET_BINARY "'";
}

std::string unique_temp_file(const std::string& stem, const std::string& suffix) {
  std::string name = ::testing::TempDir() + stem + "-XXXXXX" + suffix;
  // mkstemps creates the file and writes the unique part over the X's in place; it needs the
  // suffix length to find them.
  const int file = mkstemps(&name[0], static_cast<int>(suffix.size()));
  if (file < 0) return "";
  // Closes the descriptor alone: the empty file stays and keeps the name taken. On failure the
  // name returned is empty.
  close(file);
  return name;
}

void push_button(int number) {
  SDL_Event event = button_press(number);
  // SDL copies the event into its queue, so a local one is enough.
  SDL_PushEvent(&event);
}

void push_key(SDLKey key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

void push_click(int x, int y, Uint8 button) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.state = SDL_PRESSED;
  // SDL 1.2 keeps mouse positions as unsigned 16-bit values, so a negative one would wrap to a
  // large number.
  event.button.x = static_cast<Uint16>(x);
  event.button.y = static_cast<Uint16>(y);
  SDL_PushEvent(&event);
}

void close_scaled_screen() {
  open_plain_screen();
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

bool sdl_is_compat() {
  // Asks the library loaded at run time, not the headers the tests were built with.
  const SDL_version* linked = SDL_Linked_Version();
  return linked->major == 1 && linked->minor == 2 && linked->patch >= 50;
}

// Reads the raw value by the surface's pixel size and lets its format turn it into 8-bit colours.
// There is no bounds check: x and y must lie inside the surface.
Rgb pixel_at(SDL_Surface* surface, int x, int y) {
  SDL_LockSurface(surface);
  const int bpp = surface->format->BytesPerPixel;
  // Rows are pitch bytes apart, which can be more than width * bpp because of padding.
  const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bpp;
  Uint32 value = 0;
  switch (bpp) {
    case 1:
      value = *at;
      break;
    case 2:
      value = *reinterpret_cast<const Uint16*>(at);
      break;
    case 4:
      value = *reinterpret_cast<const Uint32*>(at);
      break;
    default:
      // Three-byte pixels have no matching integer type, so the value is put together with the
      // lowest byte first.
      value = at[0] | at[1] << 8 | at[2] << 16;
      break;
  }
  SDL_UnlockSurface(surface);
  Uint8 r, g, b;
  SDL_GetRGB(value, surface->format, &r, &g, &b);
  return {r, g, b};
}

// The caller frees the surface. The screen must be open already, since its format is copied.
SDL_Surface* make_surface(int w, int h, Rgb fill) {
  SDL_Surface* made =
      SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, screen->format->BitsPerPixel, screen->format->Rmask,
                           screen->format->Gmask, screen->format->Bmask, 0);
  SDL_FillRect(made, nullptr, SDL_MapRGB(made->format, fill.r, fill.g, fill.b));
  return made;
}

void write_wav(const std::string& path, int ms) {
  // 100 ms gives 2205 frames, 8820 data bytes. The 32-bit product wraps above 194783 ms.
  const std::uint32_t frames = 22050u * static_cast<std::uint32_t>(ms) / 1000u;
  const std::uint32_t data_bytes = frames * 4;
  std::ofstream out(path, std::ios::binary);
  // Both writers put the low byte first, as WAV requires, whatever the machine's own order.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
  };
  out << "RIFF";
  // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
  // the data chunk's header, then the samples.
  u32(36 + data_bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(2);
  u32(22050);
  u32(22050 * 4);
  u16(4);
  u16(16);
  out << "data";
  u32(data_bytes);
  for (std::uint32_t i = 0; i < frames; ++i) {
    // Flips every 50 frames between -1024 (0xfc00) and 1024, a period of 100 frames or about 220
    // Hz; both channels get the same sample.
    const std::uint16_t sample = (i / 50) % 2 ? 0x0400 : 0xfc00;
    u16(sample);
    u16(sample);
  }
}

CommandRun run_command(const std::string& command) {
  CommandRun result{-1, ""};
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char chunk[4096];
  size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) result.output.append(chunk, got);
  // The output has been read to its end by now, so the command cannot be stuck on a full pipe
  // while pclose waits for it.
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

void FreshProcessTest::SetUp() {
  reset_everything();
  // Kept so TearDown can give later tests the style they had.
  style_ = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
}

void FreshProcessTest::TearDown() {
  GTEST_FLAG_SET(death_test_style, style_);
  reset_everything();
}
