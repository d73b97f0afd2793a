// The one place that knows the handheld from the desktop and the web page: the screen and its
// flip, whether keys act as the pad, what the platform can do (platform/abilities.h), and how a
// wait for events blocks. How the program ends: platform/shutdown.h.
#pragma once

#include <SDL/SDL.h>

#include <functional>
#include <thread>

// The game's screen size and depth, on every platform.
constexpr int SCREEN_WIDTH = 320;
constexpr int SCREEN_HEIGHT = 240;
constexpr int SCREEN_DEPTH = 16;

// Platform state: set by start-up (open_screen, let_keys_play), never changed afterwards;
// reset_platform() restores handheld, web_page and keys_act_as_pad for tests (the screen stays).
extern bool handheld;  // the console build (VELVET_GP2X): launcher hand-over, no window
// The web page (the emscripten build): the keys play the pad, the page scales the canvas, START
// in the menu goes back to the splash (there is nothing to quit to), and the music hook starts
// the next track itself (no threads there, and the browser calls it outside any audio lock).
extern bool web_page;
extern bool keys_act_as_pad;  // key presses are handed on as buttons by the waits (input/wait.h)
extern SDL_Surface* window;   // the desktop window the screen is scaled into; null when the game
                              // draws straight to its screen
extern int window_scale;      // how many window pixels a screen pixel is wide and high
extern int window_left;       // where the scaled screen's top-left corner lies in the window
extern int window_top;        // (0, 0 but on a whole screen larger than it: open_whole_screen)
void reset_platform();
// Only src/platform reads handheld and web_page (tests set them to play another platform); the
// rest asks what the platform can do (platform/abilities.h). reset_platform() also clears
// joystick_present.
extern SDL_Surface* screen;    // what the game draws into: 320x240, 16 bits, double-buffered
extern bool joystick_present;  // the game's buttons are there: joystick 0 could be opened, or
                               // the desktop's keys play the pad (let_keys_play)

// The largest whole factor by which the 320x240 screen fits a desktop of this size; at least 1.
int scale_to_fit(int desktop_width, int desktop_height);

// Where the 320x240 game goes on a screen of this size: scaled by scale_to_fit, centred (the
// rest stays black). On a screen smaller than the game, at 1 from the top-left corner.
struct Placement {
  int scale, left, top;
};
Placement place_on_screen(int screen_width, int screen_height);

// Sets the video mode and `screen` (above). On the handheld, and wherever no real
// window can be opened (SDL's dummy driver) or it would not be larger, `screen` is the
// 320x240x16 video surface itself. On the desktop the window "Velvet Limit" is
// scale_to_fit(desktop size) times as large and `screen` a 320x240x16 surface of the same
// format that flip_screen scales into it. On a handheld port (PORT_VARIABLE set in the
// environment by the port's launcher) the game takes the whole screen: open_whole_screen at
// the display's size. Returns false when no video mode could be set.
bool open_screen();
extern const char* const PORT_VARIABLE;

// As open_scaled_screen, with a full-screen video mode of this size that the scaled game sits
// in the middle of (place_on_screen), black around it: the handheld ports' screens, whose size
// is seldom a whole multiple of the game's.
bool open_whole_screen(int width, int height);

// As open_screen on the desktop with the factor given (2 or more): the seam that fixes the
// scale. Replaces `window`, `window_scale` and `screen`.
bool open_scaled_screen(int factor);

// Shows what was drawn into `screen`: flips it, or scales it into the window and flips that.
// A missing screen shows nothing.
void flip_screen();

// Where a mouse press (a click, or a tap on a touchscreen) at (event_x, event_y) lies in the
// game's own 320x240 pixels, in x and y: the desktop window's scale (and a whole screen's
// border) undone. The handheld's
// touchscreen reports screen pixels already. In the web page emscripten's SDL reports canvas
// pixels with the page's CSS scale already undone (it scales by the canvas's width over its
// width on the page), and the canvas is the 320x240 screen. False, with x and y untouched, when
// the press lies off the game's screen.
bool game_pixel_of(int event_x, int event_y, int& x, int& y);

// Test seam: called by flip_screen before it shows anything, so a test can trace what `screen`
// holds at every flip. Empty in the game.
extern std::function<void()> before_flip;

// Copies `from` into `to` with every pixel grown to a factor x factor block (nearest
// neighbour), its top-left corner at (left, top) of `to`. Both surfaces are 16-bit of the same
// format; `to` holds the grown copy there.
void scale_into(SDL_Surface* from, SDL_Surface* to, int factor, int left = 0, int top = 0);

// Called by start-up after joystick 0 was looked for. On the desktop with a real window, and in
// the web page, when there is no joystick, the keyboard plays the pad: raises keys_act_as_pad and
// joystick_present (the game's buttons are there, so the menu and the button waits run as on the
// console).
void let_keys_play();

// Called by start-up after SDL_Init, which turns SIGINT and SIGTERM into an SDL_QUIT: from now
// on they also raise quit_signalled(), because SDL drops its SDL_QUIT when its event queue is
// full (presses pile up there while the game pauses). They also break off a read of standard
// input (no SA_RESTART), so a typed-letter wait sees the quit at once.
void catch_quit_signals();

// Drops the letters typed into the terminal and not read yet, when standard input is a terminal
// (a pipe or a file keeps everything): called before the human is asked for a typed letter, so
// only a letter typed at the question answers it, as with the buttons (input/wait.h). Nothing
// in the web page.
void drop_typed_ahead();

// Whether standard input is a terminal, where the human types one letter a line.
bool typed_at_a_terminal();

// Starts a thread of the game's own (only where has_threads()) with SIGINT and SIGTERM blocked
// from its first instruction, as SDL's threads have them: a quit signal sent to the process is
// then always taken by the game thread, whose waits and reads it has to break off. `name` (at
// most 15 letters) is what the system shows for the thread, where it can.
std::thread start_thread(const char* name, std::function<void()> run);

// Whether SIGINT or SIGTERM came since catch_quit_signals. The waits and pauses end the
// program on it as on an SDL_QUIT.
bool quit_signalled();

// Waits for the next event and fills it in; false when the event system is down. After a quit
// signal (quit_signalled) it fills in an SDL_QUIT at once. In a desktop
// window it sleeps until the X connection has news (a key answers at once), looking at the queue
// anyway twice a second (so does the dummy driver without a joystick, which has nothing to
// read); on the handheld, or with a real joystick, it sleeps between looks every 40 ms; a signal
// (SIGINT, SIGTERM: SDL's quit) wakes it at once.
// The page has no blocking wait, so there it looks every few milliseconds and gives the browser
// its turn in between.
bool wait_for_event(SDL_Event& event);

// Work the page's wait does at each look, where the game is not asleep (the music's track
// changes: the page has no threads); null for none. Not called on the other platforms.
void set_wait_chore(void (*chore)());

// Sleeps up to ms milliseconds and may wake sooner: when a desktop window's X connection has
// news, or a signal arrives. The page sleeps at most 50 ms at a time. The caller looks at what
// woke it (input/wait.h's pause looks for a quit) and rests again for what is left.
void rest(Uint32 ms);

// Whether the music files may still be on their way: the page fetches them after its first
// frame, so the game starts without them, and the music starts once they are there (or have
// failed to come). Always false on the desktop and the handheld, where they are on disk.
bool music_on_its_way();
// The same for the table's sound effects, which the page fetches after its first frame too.
bool sounds_on_their_way();
// Whether the mixer's audio device is open (Mix_OpenAudio succeeded and Mix_CloseAudio has not
// closed it yet). The page's mixer cannot say, and always plays: true there.
bool mixer_open();

// Waits while the table's pictures and the fonts may still be on their way: the page fetches
// them after its first frame, while the player reads the splash, and the menu needs them.
// Returns at once on the desktop and the handheld, where they are on disk.
void wait_for_pictures();

// The colour key of a surface that has one (SDL_SRCCOLORKEY). The page's SDL keeps none in the
// pixel format (its canvas cuts clips itself, so nothing there asks): 0 there.
Uint32 colour_key_of(const SDL_Surface* surface);

// A copy of `surface` in the screen's own pixel format without alpha (SDL_DisplayFormat); the
// page's SDL has no such form, so there the copy keeps its alpha. Null when the copy fails.
SDL_Surface* display_format(SDL_Surface* surface);
