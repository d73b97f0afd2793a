// SPDX-License-Identifier: GPL-3.0-or-later
// The handheld port's pad-to-key mapping (packaging/port/velvetlimit.gptk) against the mapper's
// own names, and what each pad button then does in the game: the key the mapper sends for it,
// read under VELVET_PORT as the port reads keys, is the game button of the GP2X's same button.
#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "platform/buttons.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support.h"

namespace {

// The pad's names the mapper reads on the left of a mapping line, from its published list.
const std::set<std::string> MAPPER_BUTTONS = {
    "back",
    "start",
    "guide",
    "a",
    "b",
    "x",
    "y",
    "l1",
    "l2",
    "l3",
    "r1",
    "r2",
    "r3",
    "up",
    "down",
    "left",
    "right",
    "left_analog_up",
    "left_analog_down",
    "left_analog_left",
    "left_analog_right",
    "right_analog_up",
    "right_analog_down",
    "right_analog_left",
    "right_analog_right",
};

// The key names the mapper knows on the right, from its published list, with the key SDL
// reports for each. A name not here sends nothing (so "minus" or "equals" would be silent).
const std::map<std::string, SDLKey> MAPPER_KEYS = {
    {"esc", SDLK_ESCAPE},
    {"enter", SDLK_RETURN},
    {"tab", SDLK_TAB},
    {"space", SDLK_SPACE},
    {"backspace", SDLK_BACKSPACE},
    {"delete", SDLK_DELETE},
    {"insert", SDLK_INSERT},
    {"home", SDLK_HOME},
    {"end", SDLK_END},
    {"pageup", SDLK_PAGEUP},
    {"pagedown", SDLK_PAGEDOWN},
    {"up", SDLK_UP},
    {"down", SDLK_DOWN},
    {"left", SDLK_LEFT},
    {"right", SDLK_RIGHT},
    {"leftshift", SDLK_LSHIFT},
    {"rightshift", SDLK_RSHIFT},
    {"leftctrl", SDLK_LCTRL},
    {"rightctrl", SDLK_RCTRL},
    {"leftalt", SDLK_LALT},
    {"rightalt", SDLK_RALT},
    {"-", SDLK_MINUS},
    {"=", SDLK_EQUALS},
    {"[", SDLK_LEFTBRACKET},
    {"]", SDLK_RIGHTBRACKET},
    {";", SDLK_SEMICOLON},
    {"'", SDLK_QUOTE},
    {"`", SDLK_BACKQUOTE},
    {"\\", SDLK_BACKSLASH},
    {",", SDLK_COMMA},
    {".", SDLK_PERIOD},
    {"/", SDLK_SLASH},
    {"f1", SDLK_F1},
    {"f2", SDLK_F2},
    {"f3", SDLK_F3},
    {"f4", SDLK_F4},
    {"f5", SDLK_F5},
    {"f6", SDLK_F6},
    {"f7", SDLK_F7},
    {"f8", SDLK_F8},
    {"f9", SDLK_F9},
    {"f10", SDLK_F10},
    {"f11", SDLK_F11},
    {"f12", SDLK_F12},
};

// The mapper's letters and digits, named by themselves.
SDLKey mapper_key(const std::string& name, bool& known) {
  known = true;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return static_cast<SDLKey>(SDLK_a + (name[0] - 'a'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<SDLKey>(SDLK_0 + (name[0] - '0'));
  const auto found = MAPPER_KEYS.find(name);
  known = found != MAPPER_KEYS.end();
  return known ? found->second : SDLK_UNKNOWN;
}

// What each of the pad's buttons is on the GP2X: its game button.
const std::map<std::string, int> GAME_BUTTONS = {
    {"start", BUTTON_START},
    {"back", BUTTON_SELECT},
    {"a", BUTTON_A},
    {"b", BUTTON_B},
    {"x", BUTTON_Y},
    {"y", BUTTON_Y},
    {"up", BUTTON_UP},
    {"down", BUTTON_DOWN},
    {"left", BUTTON_LEFT},
    {"right", BUTTON_RIGHT},
    {"left_analog_up", BUTTON_UP},
    {"left_analog_down", BUTTON_DOWN},
    {"left_analog_left", BUTTON_LEFT},
    {"left_analog_right", BUTTON_RIGHT},
    {"l1", BUTTON_VOLUME_DOWN},
    {"r1", BUTTON_VOLUME_UP},
    {"l2", BUTTON_VOLUME_DOWN},
    {"r2", BUTTON_R},
};

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The mapping file's lines as (pad button, key name); comments and blank lines left out.
std::map<std::string, std::string> mapping_lines() {
  std::ifstream in(std::string(VELVET_SOURCE_DIR) + "/packaging/port/velvetlimit.gptk");
  std::map<std::string, std::string> lines;
  for (std::string line; std::getline(in, line);) {
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const size_t is = line.find('=');
    // The key "=" itself: the first '=' with blanks around it separates.
    const size_t separator = line.find(" = ");
    const size_t at = separator != std::string::npos ? separator + 1 : is;
    lines[trimmed(line.substr(0, at))] = trimmed(line.substr(at + 1));
  }
  return lines;
}

class PortMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    test_device() = built_device();
    test_device().keys_act_as_pad = true;
    setenv(PORT_VARIABLE, "1", 1);
  }
  void TearDown() override {
    unsetenv(PORT_VARIABLE);
    test_device() = built_device();
  }
};

TEST_F(PortMapping, EveryNameIsOneTheMapperKnows) {
  const auto lines = mapping_lines();
  ASSERT_GE(lines.size(), 10u);
  for (const auto& [button, key] : lines) {
    EXPECT_EQ(MAPPER_BUTTONS.count(button), 1u) << "the mapper reads no pad button " << button;
    bool known = false;
    mapper_key(key, known);
    EXPECT_TRUE(known) << button << " = " << key << ": the mapper sends nothing for " << key;
  }
}

TEST_F(PortMapping, EveryButtonOfTheGameIsOnThePadAsOnTheGp2x) {
  const auto lines = mapping_lines();
  for (const auto& [button, game_button] : GAME_BUTTONS) {
    const auto line = lines.find(button);
    ASSERT_NE(line, lines.end()) << "no line for the pad's " << button;
    bool known = false;
    const SDLKey key = mapper_key(line->second, known);
    EXPECT_EQ(button_for_key(key), game_button)
        << button << " = " << line->second << " under " << PORT_VARIABLE;
  }
  for (const auto& [button, key] : lines)
    EXPECT_EQ(GAME_BUTTONS.count(button), 1u)
        << "a mapped button this test does not know: " << button;
}

}  // namespace
