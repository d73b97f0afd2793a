// Button-wait stand-in for tools/idle_cpu.sh: the game's own start-up (screen, fonts, audio,
// configuration, music), then one button wait as the game does it with a joystick, ended by a
// press that a second thread puts on the queue after the given number of seconds. A headless
// machine has no joystick, so this is how the joystick waits get measured.
//
// Usage, from the repository root:  button_wait SECONDS   (the log goes to standard output)
#include <SDL/SDL.h>

#include <cstdlib>
#include <thread>

#include "app/game.h"
#include "gfx/display.h"
#include "input/wait.h"
#include "platform/buttons.h"
#include "platform/shutdown.h"

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  const int status = start_up();
  if (status != 0) return status;
  joystick_present = true;  // from here on the game would wait on the buttons
  std::thread presser([seconds] {
    SDL_Delay(static_cast<Uint32>(seconds) * 1000);
    SDL_Event event{};
    event.type = SDL_JOYBUTTONDOWN;
    event.jbutton.button = BUTTON_B;
    event.jbutton.state = SDL_PRESSED;
    SDL_PushEvent(&event);
  });
  wait_for_any_button(WaitSite::Result);
  presser.join();
  shut_down();
  return 0;
}
