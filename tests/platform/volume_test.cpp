// SPDX-License-Identifier: GPL-3.0-or-later
// The one handler of the volume buttons that every waiting screen calls.
#include "platform/volume.h"

#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/buttons.h"
#include "support.h"

namespace {

struct PressCase {
  std::string what;
  int button;
  bool handled;
  int volume;  // after the press, from 50
};

const PressCase PRESS_CASES[] = {
    {"volume up", BUTTON_VOLUME_UP, true, 60},  {"volume down", BUTTON_VOLUME_DOWN, true, 40},
    {"a deciding button", BUTTON_B, false, 50}, {"start", BUTTON_START, false, 50},
    {"select", BUTTON_SELECT, false, 50},
};

class VolumeButton : public ::testing::TestWithParam<PressCase> {
 protected:
  void SetUp() override { reset_everything(); }
};

TEST_P(VolumeButton, MovesTheVolumeOnlyForTheVolumeButtons) {
  Mix_VolumeMusic(50);
  EXPECT_EQ(volume_button(GetParam().button), GetParam().handled);
  EXPECT_EQ(music_volume, GetParam().volume);
  EXPECT_EQ(Mix_VolumeMusic(-1), GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(Presses, VolumeButton, ::testing::ValuesIn(PRESS_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// At the top and the bottom a volume press is still the volume's: it is taken, and nothing moves.
TEST(VolumeButtonAtTheEnds, IsTakenWithoutMovingPastThem) {
  reset_everything();
  for (int i = 0; i < 20; ++i) volume_button(BUTTON_VOLUME_UP);
  EXPECT_EQ(music_volume, VOLUME_TOP);
  EXPECT_TRUE(volume_button(BUTTON_VOLUME_UP));
  EXPECT_EQ(music_volume, VOLUME_TOP);
  for (int i = 0; i < 20; ++i) volume_button(BUTTON_VOLUME_DOWN);
  EXPECT_TRUE(volume_button(BUTTON_VOLUME_DOWN));
  EXPECT_EQ(music_volume, 0);
}

}  // namespace
