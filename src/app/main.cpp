// Velvet Limit: fixed-limit Texas Hold'em against up to seven computer opponents.
#include "app/game.h"
#include "platform/shutdown.h"

int main() {
  const int status = start_up();
  if (status != 0) return status;
  const int end = main_loop();
  shut_down();
  return end;
}
