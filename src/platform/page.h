// The web page around the game: the thumb buttons it shows for the screen that waits, and the
// live region a screen reader reads out. Off the page nothing listens and these do nothing.
#pragma once

#include <string>
#include <vector>

// Whether a page listens to what the game offers and tells (the web page): callers build their
// words only then.
bool page_listens();

// One of the page's thumb buttons: its role ("go", "new", "call", "raise", "fold", "plain",
// "elimination", "back", "forward"; the page places it by that), its words, the pad button it
// presses (platform/buttons.h) and the menu row it chooses first (-1: none).
struct PageButton {
  const char* role;
  std::string words;
  int button;
  int row;
};

// The screen that shows now ("splash", "offer", "menu", "table", "turn", "result", "won") and
// the buttons the page offers for it, in order: "table" while the others play (its buttons shown,
// not to be pressed), "turn" from the moment the human is asked. The page keeps them until the next
// offer, also while the game pauses.
void offer_buttons(const char* screen_name, const std::vector<PageButton>& buttons);

// Says `words` in the page's live region.
void tell(const std::string& words);

// A thumb button's press, as the pad's would come: the row it chooses first (ROW_CHOSEN_EVENT,
// when row >= 0), then the button's press, queued for whichever wait comes next. The page calls
// it through its export velvet_press(button, row).
void press_from_page(int button, int row);
