#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random input into the real program, drawn from a seed.

Window: the game in a real window on a virtual display of its own (Xvfb, through
tools/lib/virtual_display.sh), sent random events with xdotool: every key the game knows (read from
src/platform/keys.cpp), other keys, held keys and quick repeats, presses while it pauses, focus
taken away and given back, and left clicks at random points, across the splash, the menu, the
table and the result panel; some games are steered (one plain choice per turn) to aim at the final
win, which random play seldom reaches.
Headless (SDL's dummy drivers): random letters on standard input, with false keys and line noise.

Checks: no crash and no hang (the log grows again within a bound while input comes), the money in
every table dump adds up (the seats' money plus the pot is what the seats started with), every end
is exit status 0 (143 after SIGTERM) with the shutdown lines in order, and SIGTERM at a random moment ends the game
cleanly. On a failure it prints the seed and the event that broke it, and exits with status 1.

The events follow from the seed; the game shuffles by its own clock, so the cards differ from run
to run. Usage, from the repository root:

    tools/check/random_input.py build/velvet-limit [--seed N] [--seconds S] [--part window|headless|both]
                                             [--logs FOLDER]

Status 77 when the window part cannot run (no Xvfb or xdotool) and the headless part passed.
"""
import argparse
import collections
import contextlib
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
KEYS_SOURCE = os.path.join(ROOT, "src", "platform", "keys.cpp")

START_MONEY = 500  # every seat's money when a game is set up
# The last lines of every end: after SIGTERM, the end of standard input or of a game without the
# menu (shut_down), and after START in the menu on a desktop.
SHUT_DOWN_LINES = ["Music freed", "Pictures and fonts freed", "Audio closed", "TTF quit", "SDL quit"]
MENU_QUIT_LINES = ["Font closed", "Music freed", "Audio closed", "TTF quit", "SDL quit"]
QUIT_LINE = "Asked to quit (window closed, Ctrl-C or SIGTERM): the game ends here."
INPUT_ENDED_LINE = "Standard input has ended: no more moves can be read, so the game ends."
PROMPT_LINE = "What to do? chec(k), (f)old, (c)all, (b)et/raise?"

# The longest the log may stay still while input comes: the result panel without a joystick
# pauses 5 s, the final win 5 s at the start speed; the rest answers a key at once.
HANG_SECONDS = 20
TERM_STATUS = 128 + signal.SIGTERM  # the orderly end after SIGTERM
END_SECONDS = 15  # from SIGTERM, or the end of standard input, to the process's end
START_SECONDS = 30  # from the start to the splash

# X key names for the SDL keys of src/platform/keys.cpp.
X_KEY_NAMES = {
    "UP": "Up", "DOWN": "Down", "LEFT": "Left", "RIGHT": "Right", "RETURN": "Return",
    "KP_ENTER": "KP_Enter", "TAB": "Tab", "PLUS": "plus", "EQUALS": "equal",
    "KP_PLUS": "KP_Add", "MINUS": "minus", "KP_MINUS": "KP_Subtract", "SPACE": "space",
    "ESCAPE": "Escape", "BACKSPACE": "BackSpace",
}
# Keys the game does not know (some are letters of terminal play or the console's labels); at the
# splash and the result panel any of them but a modifier goes on all the same.
OTHER_KEYS = ["x", "k", "q", "z", "B", "F", "1", "5", "BackSpace", "Delete",
              "Home", "Page_Down", "F1", "F12", "Shift_L", "Control_L", "ctrl+c", "alt+F4",
              "comma", "period", "KP_5", "Insert"]
# START in the window: Esc (twice in a row in the menu quits). Enter and Space go on instead.
START_KEYS = {"Escape"}
RANKS = ["Zwei", "Drei", "Vier", "Fuenf", "Sechs", "Sieben", "Acht", "Neun", "Zehn", "Bube",
         "Dame", "Koenig", "Ass"]
ARROWS = ["Up", "Down", "Left", "Right"]


class Failure(Exception):
    pass


def known_keys():
    """The X names of the keys in the game's key tables (the desktop's and the page's), as the
    tables are today."""
    with open(KEYS_SOURCE) as source:
        sdl_keys = sorted(set(re.findall(r"\{SDLK_(\w+), (?:BUTTON_\w+|GO_ON)\}", source.read())))
    if not sdl_keys:
        raise SystemExit("no keys found in " + KEYS_SOURCE)
    names = []
    for key in sdl_keys:
        if len(key) == 1 and key.isalpha():
            names.append(key.lower())
        elif key in X_KEY_NAMES:
            names.append(X_KEY_NAMES[key])
        else:
            raise SystemExit("no X key name for SDLK_%s: add it to X_KEY_NAMES" % key)
    return names


def card_ranks(text):
    """The ranks (0 two to 12 ace) of cards written as the log writes them: "Karo Dame | ..."."""
    return [RANKS.index(card.split()[1]) for card in text.split(" | ")
            if len(card.split()) == 2 and card.split()[1] in RANKS]


class Game:
    """One run of the program: its log (standard output) read as it grows, its standard error."""

    def __init__(self, game, env, stdin, work, run):
        self.log_path = os.path.join(work, "log-%d" % run)
        self.errors_path = os.path.join(work, "errors-%d" % run)
        # Each run keeps its journals in a folder of its own, never the home folder.
        env = dict(env, XDG_DATA_HOME=os.path.join(work, "data-%d" % run))
        with open(self.log_path, "wb") as log, open(self.errors_path, "wb") as errors:
            self.process = subprocess.Popen([game], cwd=ROOT, env=env, stdin=stdin, stdout=log,
                                            stderr=errors)
        self.reader = open(self.log_path, "rb")
        self.partial = b""
        self.lines = []
        self.last_growth = time.monotonic()
        self.dump = None  # the table dump being read: [pot, rows]
        self.dumps = 0

    def poll(self):
        """The complete lines that came since the last call; checks every finished dump."""
        data = self.reader.read()
        if not data:
            return []
        self.last_growth = time.monotonic()
        chunks = (self.partial + data).split(b"\n")
        self.partial = chunks.pop()
        new = [chunk.decode("latin-1") for chunk in chunks]
        for line in new:
            self.check_dump(line)
        self.lines.extend(new)
        return new

    def check_dump(self, line):
        pot = re.search(r"Money in pot: (-?\d+) \| Money to bet: -?\d+$", line)
        if pot:
            self.dump = [int(pot.group(1)), []]
            return
        if self.dump is None:
            return
        row = re.search(r"Bet & Money of Player Nr\.(\d+): (-?\d+)/(-?\d+)    ", line)
        if row:
            self.dump[1].append((int(row.group(1)), int(row.group(3))))
            return
        pot_total, rows = self.dump
        self.dump = None
        seats = [seat for seat, _ in rows]
        if seats != list(range(len(rows))) or not 3 <= len(rows) <= 8:
            raise Failure("a table dump lists the seats %s" % seats)
        money = sum(amount for _, amount in rows)
        if money + pot_total != START_MONEY * len(rows):
            raise Failure("the money does not add up: seats %d + pot %d != %d for %d seats"
                          % (money, pot_total, START_MONEY * len(rows), len(rows)))
        self.dumps += 1

    def alive(self):
        return self.process.poll() is None

    def silent_for(self):
        return time.monotonic() - self.last_growth

    def errors(self):
        with open(self.errors_path, "rb") as errors:
            return errors.read().decode("latin-1")

    def tail(self, count=15):
        return "\n".join(self.lines[-count:] + ([self.partial.decode("latin-1")] if self.partial
                                                 else []))

    def finish(self, how):
        """Waits for the end and checks it: status 0 and the shutdown lines, after the line of the
        quit or the ended input when that is how it ended ("term", "input", "own")."""
        try:
            status = self.process.wait(timeout=END_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end within %d s (%s)" % (END_SECONDS, how))
        self.poll()
        if self.partial:
            self.lines.append(self.partial.decode("latin-1"))
            self.partial = b""
        last = self.lines[-5:]
        ended_in_order = last in (SHUT_DOWN_LINES, MENU_QUIT_LINES)
        if how == "term" and status == -signal.SIGTERM and ended_in_order:
            return "own"  # it was ending by itself when SIGTERM came: the default action ran
        # The orderly end after SIGTERM exits 143 (128 + 15), as a shell reports a signal's end;
        # with 0 it was ending by itself when SIGTERM came (told apart below).
        expected = (0, TERM_STATUS) if how == "term" else (0,)
        if status not in expected:
            raise Failure("the game ended with status %d (%s)" % (status, how))
        if not ended_in_order:
            raise Failure("the log does not end with the shutdown lines in order (%s)" % how)
        before = self.lines[-6] if len(self.lines) >= 6 else ""
        if how == "term" and not before.endswith(QUIT_LINE):
            if before.endswith(INPUT_ENDED_LINE) or last == MENU_QUIT_LINES:
                return "own"
            raise Failure("after SIGTERM the shutdown lines do not follow the quit line")
        if how == "input" and not before.endswith(INPUT_ENDED_LINE):
            if "No joystick, so there is no menu" in before:
                return "own"
            raise Failure("after the input ended the shutdown lines do not follow its line")
        return how

    def kill(self):
        if self.alive():
            self.process.kill()
            self.process.wait()
        self.reader.close()


class Stats:
    def __init__(self):
        self.events = 0
        self.letters = 0  # headless: characters typed that each answer one turn
        self.runs = 0
        self.games = 0
        self.results = 0
        self.final_wins = 0
        self.terms = 0
        self.dumps = 0
        self.seconds = 0.0


class Recorder:
    """The last events sent, to name the one that broke the game."""

    def __init__(self, keep=None):
        self.recent = collections.deque(maxlen=12)
        self.started = time.monotonic()
        self.keep = open(keep, "w") if keep else None  # every event, with --logs

    def note(self, run, text):
        self.recent.append("run %d, %.2f s: %s" % (run, time.monotonic() - self.started, text))
        if self.keep:
            print(self.recent[-1], file=self.keep, flush=True)


@contextlib.contextmanager
def work_folder(args, part):
    """Where the runs' logs go: a folder of the caller's that keeps them, or a temporary one."""
    if args.logs:
        folder = os.path.join(args.logs, part)
        os.makedirs(folder, exist_ok=True)
        yield folder
        return
    with tempfile.TemporaryDirectory(prefix="velvet-random-%s-" % part) as folder:
        yield folder


# ---------------------------------------------------------------- the window part


def xdotool(display, args):
    subprocess.run(["xdotool"] + args, env=dict(os.environ, DISPLAY=display),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)


def find_window(display):
    """The game's window on the display (tools/lib/find_window.sh), or None."""
    found = subprocess.run([os.path.join(ROOT, "tools", "lib", "find_window.sh"), "0"],
                           env=dict(os.environ, DISPLAY=display), capture_output=True, text=True)
    return found.stdout.strip() or None


class WindowRun:
    """One start of the game in the window, driven by random events until it ends."""

    def __init__(self, args, rng, display, work, stats, recorder, keys):
        self.rng, self.display, self.stats, self.recorder = rng, display, stats, recorder
        self.keys = keys
        self.run = stats.runs
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        self.game = Game(args.game, env, subprocess.DEVNULL, work, self.run)
        self.state = "start"
        self.window = None
        self.size = (320, 240)
        self.last_start_key = 0.0
        self.arrows_since_result = 0
        self.steer_next_game = False
        self.steered = False  # the game plays by steered_events
        self.turn_waits = False
        self.cards, self.next_cards, self.to_pay = {}, None, 0
        self.final_win_since = 0.0

    def wait_for_window(self):
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline:
            self.read_log()
            if not self.game.alive():
                raise Failure("the game ended at start-up: " + self.game.errors().strip())
            if self.state == "splash":
                self.window = find_window(self.display)
                if self.window:
                    geometry = subprocess.run(["xdotool", "getwindowgeometry", self.window],
                                              env=dict(os.environ, DISPLAY=self.display),
                                              capture_output=True, text=True).stdout
                    size = re.search(r"Geometry: (\d+)x(\d+)", geometry)
                    if size:
                        self.size = (int(size.group(1)), int(size.group(2)))
                    xdotool(self.display, ["mousemove", "--window", self.window, "10", "10",
                                           "windowfocus", self.window])
                    return
            time.sleep(0.05)
        raise Failure("no splash and window within %d s" % START_SECONDS)

    def read_log(self):
        for line in self.game.poll():
            self.read_table(line)
            if line.endswith("Splash screen showed!"):
                self.state = "splash"
            elif re.search(r"(Up|Down|Left|Right) Pressed$", line):  # only the menu names them
                if self.state == "final_win":
                    self.stats.final_wins += 1
                self.state = "menu"
            elif line.endswith("Waits on GP2X action button...") or line == "New Round":
                if self.state in ("menu", "splash"):
                    self.stats.games += 1
                    self.steered, self.steer_next_game = self.steer_next_game, False
                self.state = "table"
                if line.endswith("Waits on GP2X action button..."):
                    self.turn_waits = True
            elif line == "Before Delay":
                self.stats.results += 1
                self.state = "result"
                self.arrows_since_result = 0

    def read_table(self, line):
        """What the dump before the human's turn says: the hole cards, the board, what to pay."""
        if self.next_cards is not None:
            self.cards[self.next_cards] = card_ranks(line)
            self.next_cards = None
        hole = re.search(r"Your cards: (.*)$", line)
        if hole:
            self.cards = {"hole": card_ranks(hole.group(1)), "board": []}
            if not self.cards["hole"]:
                self.next_cards = "hole"
        elif line.endswith("Community cards: "):
            self.next_cards = "board"
        to_pay = re.search(r"Money to bet: (-?\d+)$", line)
        if to_pay:
            self.to_pay = int(to_pay.group(1))

    def steered_choice(self):
        """A plain game, so that steered games now and then win the whole table: raise with a
        pair, a king or ace or two cards from nine up before the flop, and with a pair after it;
        before the flop call a small blind's worth, after it check when it is free; fold
        otherwise."""
        hole, board = self.cards.get("hole", []), self.cards.get("board", [])
        if len(hole) != 2:
            return "c"
        paired = hole[0] == hole[1] or any(rank in board for rank in hole)
        high = max(hole) >= RANKS.index("Koenig") or min(hole) >= RANKS.index("Neun")
        if paired or (not board and high):
            return "b"
        return "c" if self.to_pay <= (15 if not board else 0) else "f"

    def steered_events(self):
        """In a steered game the buttons are the plan's: one choice per turn of the human, one
        press to leave the result panel, START at the final win; in between only presses of keys
        that stand for no button, clicks and focus changes."""
        still_waits = self.game.lines and self.game.lines[-1].endswith(
            "Waits on GP2X action button...") and self.game.silent_for() > 2
        if self.state == "table" and (self.turn_waits or still_waits):  # a press may get lost
            self.turn_waits = False
            key = self.steered_choice()
            return [["key", key]], "steered: %s at the human's turn" % key
        if self.state == "result" and self.rng.random() < 0.5:
            key = self.rng.choice(ARROWS)
            return [["key", key], ["sleep", "0.2"]], "steered: %s at the result" % key
        if self.state == "final_win":
            # START once; then the menu, where arrows show it (another START would quit).
            if self.last_start_key > self.final_win_since:
                return [["key", self.rng.choice(ARROWS)], ["sleep", "0.2"]], \
                    "steered: an arrow after the final win"
            self.last_start_key = time.monotonic()
            return [["key", "Escape"], ["sleep", "0.3"]], "steered: START at the final win"
        if self.rng.random() < 0.2:
            return [["windowfocus", self.root], ["sleep", "0.1"], ["windowfocus", self.window]], \
                "steered: focus away and back"
        event = self.harmless_event()
        return [event], "steered: harmless %s" % " ".join(event)

    def guess_final_win(self):
        """After a result panel, two arrows and then a quiet log: not the menu (it names arrows),
        not a next hand (it logs at once), so the final win, which only START leaves."""
        if self.state != "result" or self.arrows_since_result < 2:
            return
        if self.game.silent_for() > 1.0:
            self.state = "final_win"
            self.final_win_since = time.monotonic()

    def key_weights(self):
        weights = {key: 1.0 for key in self.keys}
        if self.state == "table":
            weights.update({"b": 14, "c": 5, "y": 3, "f": 2, "a": 1, "Escape": 0.12})
        elif self.state == "menu":
            weights.update({key: 4 for key in ARROWS})
            weights.update({"b": 3, "a": 2, "y": 2, "Escape": 0.5})
        elif self.state == "final_win":
            weights.update({"Escape": 4})
        else:
            weights.update({key: 2 for key in ARROWS})
            weights.update({"Escape": 0.4})
        return weights

    def menu_plan(self):
        """A game picked on purpose (few seats, quick, mostly elimination) so that the runs reach
        the result panel and the final win, with harmless events in between."""
        seats = self.rng.choices(range(6), weights=[12, 2, 1, 1, 1, 1])[0]
        speed = self.rng.choices(range(4), weights=[8, 2, 1, 0.5])[0]
        plan = ["Left", "Right", "Down", "Down", "Down"] + ["y"] * 5 + ["a"] * seats
        plan += ["Up"] + ["y"] * 3 + ["a"] * speed
        elimination = self.rng.random() < 0.8
        plan += ["Left", "Down"] if elimination else ["Left"]
        plan.append("b")
        self.steer_next_game = elimination and seats == 0 and self.rng.random() < 0.7
        events = []
        for key in plan:
            # SDL takes a release and a press of one key within a few milliseconds for the
            # keyboard's own repeat and drops both: the plan's presses keep apart.
            events.append(["key", key])
            events.append(["sleep", "0.03"])
            if self.rng.random() < 0.2:
                events.append(self.harmless_event())
        # Presses queued behind B are still the menu's: let it close with the plan's values.
        events.append(["sleep", "0.4"])
        return events, "menu: %d seats, speed %d%s" % (
            seats + 3, speed, ", steered" if self.steer_next_game else "")

    def harmless_event(self):
        """A click or a key that stands for no button (a capital or ctrl+c is still the letter's
        button to the game)."""
        if self.rng.random() < 0.5:
            return self.click()
        harmless = [key for key in OTHER_KEYS if key.split("+")[-1].lower() not in self.keys]
        return ["key", self.rng.choice(harmless)]

    def click(self):
        x, y = self.rng.randrange(self.size[0]), self.rng.randrange(self.size[1])
        # mousedown and mouseup: xdotool's click waits a tenth of a second.
        return ["mousemove", "--window", self.window, str(x), str(y), "mousedown", "1", "mouseup",
                "1"]

    def next_events(self):
        """A few events, and how the failure report names them."""
        rng = self.rng
        if self.state == "splash" and rng.random() < 0.8:
            # Any button leaves the splash for the menu, where a plan follows at once.
            key = rng.choice([k for k in self.keys if k not in START_KEYS])
            events, text = self.menu_plan()
            self.state = "menu"
            # The splash's last pass takes every press queued with the one that ends it.
            return [["key", key], ["sleep", "0.4"]] + events, "key %s, %s" % (key, text)
        if self.state == "menu" and rng.random() < 0.6:
            return self.menu_plan()
        weights = self.key_weights()
        keys, key_weights = list(weights), list(weights.values())
        kind = rng.choices(["known", "other", "hold", "repeat", "focus", "click", "pause"],
                           weights=[60, 8, 3, 4, 3, 8, 3])[0]
        if kind == "known":
            count = rng.randrange(1, 5)
            chosen = rng.choices(keys, weights=key_weights, k=count)
            events = []
            for key in chosen:
                events.append(["key", "--delay", "2", key])
                if rng.random() < 0.1:
                    events.append(["sleep", "%.2f" % rng.uniform(0.0, 0.1)])
            return events, "keys " + " ".join(chosen)
        if kind == "other":
            key = rng.choice(OTHER_KEYS)
            return [["key", key]], "other key " + key
        if kind == "hold":
            key = rng.choice(keys + OTHER_KEYS)
            held = "%.2f" % rng.uniform(0.3, 0.8)
            return [["keydown", key], ["sleep", held], ["keyup", key]], \
                "key %s held %s s" % (key, held)
        if kind == "repeat":
            key = rng.choices(keys, weights=key_weights)[0]
            times = rng.randrange(2, 12)
            return [["key", "--repeat", str(times), "--delay", "15", key]], \
                "key %s repeated %d times" % (key, times)
        if kind == "focus":
            away = "%.2f" % rng.uniform(0.05, 0.4)
            lost = rng.choice(keys)
            return [["windowfocus", self.root], ["key", lost], ["sleep", away],
                    ["windowfocus", self.window]], \
                "focus away %s s (key %s pressed meanwhile), back" % (away, lost)
        if kind == "click":
            event = self.click()
            return [event], "left click at %s,%s" % (event[3], event[4])
        pause = rng.uniform(0.1, 0.6)
        return [["sleep", "%.2f" % pause]], "no input for %.2f s" % pause

    def send(self, events):
        args = []
        for event in events:
            args += event
            if event[0] in ("key", "keydown") and event[-1] in START_KEYS:
                self.last_start_key = time.monotonic()
            if event[0] == "key" and event[-1] in ARROWS and self.state == "result":
                self.arrows_since_result += 1
            if event[0] != "sleep":
                self.stats.events += 1
        xdotool(self.display, args)

    def play(self, deadline, term_after):
        self.stats.runs += 1
        self.wait_for_window()
        self.root = subprocess.run(["xdotool", "search", "--maxdepth", "0", "--name", ""],
                                   env=dict(os.environ, DISPLAY=self.display),
                                   capture_output=True, text=True).stdout.split()
        self.root = self.root[0] if self.root else self.window
        self.recorder.note(self.run, "started, window %s %dx%d" % (self.window, *self.size))
        sent = 0
        while True:
            self.read_log()
            if not self.game.alive():
                return self.game.finish("own")
            now = time.monotonic()
            quiet_start = now - self.last_start_key > 1.5  # SIGTERM only away from the menu's quit
            if quiet_start and (now > deadline or (term_after is not None and sent >= term_after)):
                self.recorder.note(self.run, "SIGTERM")
                self.game.process.send_signal(signal.SIGTERM)
                self.stats.terms += 1
                return self.game.finish("term")
            if self.game.silent_for() > HANG_SECONDS:
                raise Failure("no log line for %d s while input came" % HANG_SECONDS)
            self.guess_final_win()
            # Several events to one xdotool: starting it costs more than the events.
            events, texts = [], []
            while len(events) < 20:
                if self.steered and self.state in ("table", "result", "final_win"):
                    more, text = self.steered_events()
                else:
                    more, text = self.next_events()
                events += more
                texts.append(text)
            self.recorder.note(self.run, "[%s] %s" % (self.state, "; ".join(texts)))
            self.send(events)
            sent += len(events)
            time.sleep(self.rng.uniform(0.0, 0.03))


def window_part(args, rng, stats, recorder, budget):
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("no %s: the window part is skipped" % tool)
            return False
    keys = known_keys()
    started = time.monotonic()
    deadline = started + budget
    display = os.environ["VELVET_VIRTUAL_DISPLAY"]
    with work_folder(args, "window") as work:
        while time.monotonic() < deadline:
            term_after = rng.randrange(20, 3000) if rng.random() < 0.25 else None
            run = WindowRun(args, rng, display, work, stats, recorder, keys)
            try:
                run.play(deadline, term_after)
                stats.dumps += run.game.dumps
            except Failure as failure:
                report(args, recorder, run.game, "window", failure)
                raise
            finally:
                run.game.kill()
    stats.seconds = time.monotonic() - started
    return True


# ---------------------------------------------------------------- the headless part

VALID_LETTERS = "bcfkq"
FALSE_LETTERS = "xzBCFKQ1 ?!"


def typed_input(rng):
    """One piece of standard input: mostly a letter and a line end, sometimes false keys,
    several letters on a line, or line noise."""
    kind = rng.choices(["letter", "false", "several", "noise", "blank"],
                       weights=[60, 12, 10, 12, 6])[0]
    if kind == "letter":
        text = rng.choices(VALID_LETTERS, weights=[8, 10, 60, 8, 3])[0] + "\n"
    elif kind == "false":
        text = rng.choice(FALSE_LETTERS.strip()) + rng.choice(["\n", "\r\n", " "])
    elif kind == "several":
        text = "".join(rng.choice(VALID_LETTERS + FALSE_LETTERS) for _ in range(rng.randrange(2, 6)))
        text += "\n"
    elif kind == "noise":
        text = "".join(chr(rng.randrange(256)) for _ in range(rng.randrange(1, 12))) + "\n"
    else:
        text = rng.choice(["\n", "   ", "\t\n", "\r\n\r\n"])
    return text.encode("latin-1"), kind


def answers_in(data):
    """How many turns a piece of input answers: the game reads one character per turn and skips
    white space first."""
    return sum(1 for byte in data if chr(byte) not in " \t\n\v\f\r")


def headless_run(args, rng, stats, recorder, work, deadline):
    run = stats.runs
    stats.runs += 1
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    game = Game(args.game, env, subprocess.PIPE, work, run)
    turns = rng.randrange(3, 60)  # turns answered before the input ends
    term_at = time.monotonic() + rng.uniform(0.3, 12) if rng.random() < 0.35 else None
    recorder.note(run, "started headless: %d turns%s" % (turns, ", then SIGTERM" if term_at else ""))
    answered = 0
    prompts = 0
    try:
        while True:
            for line in game.poll():
                if line.endswith(PROMPT_LINE):
                    prompts += 1
            if not game.alive():
                stats.dumps += game.dumps
                return game.finish("input" if game.process.stdin.closed else "own")
            now = time.monotonic()
            # After the input closed, the letters still unread play on (result pauses and all)
            # until the game finds the input ended; the log keeps growing meanwhile.
            if (not game.process.stdin.closed and term_at is not None and now > term_at) or \
                    now > deadline + (10 if game.process.stdin.closed else 0):
                recorder.note(run, "SIGTERM")
                game.process.send_signal(signal.SIGTERM)
                stats.terms += 1
                how = game.finish("term")
                stats.dumps += game.dumps
                return how
            if game.silent_for() > HANG_SECONDS:
                raise Failure("no log line for %d s while input came" % HANG_SECONDS)
            if prompts > answered and answered < turns:
                data, kind = typed_input(rng)
                recorder.note(run, "typed %s %r" % (kind, data))
                try:
                    game.process.stdin.write(data)
                    game.process.stdin.flush()
                except BrokenPipeError:
                    pass
                stats.events += 1
                stats.letters += answers_in(data)
                answered += answers_in(data)
            elif answered >= turns and term_at is None and not game.process.stdin.closed:
                recorder.note(run, "standard input closed")
                game.process.stdin.close()
            time.sleep(0.02)
    except Failure as failure:
        report(args, recorder, game, "headless", failure)
        raise
    finally:
        game.kill()


def headless_part(args, rng, stats, recorder, budget):
    started = time.monotonic()
    deadline = started + budget
    with work_folder(args, "headless") as work:
        while time.monotonic() < deadline:
            if headless_run(args, rng, stats, recorder, work, deadline) != "term":
                stats.games += 1
    stats.seconds = time.monotonic() - started


# ---------------------------------------------------------------- report


def report(args, recorder, game, part, failure):
    print("FAILED (%s, seed %d): %s" % (part, args.seed, failure))
    print("--- the event that broke it is the last one:")
    for event in recorder.recent:
        print("  " + event)
    print("--- the game's log, last lines:")
    print(game.tail())
    errors = game.errors().strip()
    if errors:
        print("--- standard error:")
        print(errors[-2000:])
    print("--- again with: tools/check/random_input.py %s --seed %d --seconds %g --part %s"
          % (args.game, args.seed, args.seconds, part))


def main():
    # Ended from outside (a test runner's time limit): the cleanups run, so no game or Xvfb stays.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("game", help="the program, e.g. build/velvet-limit")
    parser.add_argument("--seed", type=int, default=None, help="default: a new one, printed")
    parser.add_argument("--seconds", type=float, default=60, help="about how long it runs")
    parser.add_argument("--part", choices=["window", "headless", "both"], default="both")
    parser.add_argument("--logs", help="keep every run's log and standard error in this folder")
    args = parser.parse_args()
    args.game = os.path.abspath(args.game)
    # The window part plays on a virtual display of its own: the script starts again under
    # tools/lib/virtual_display.sh, which removes the display when the script ends.
    if args.part in ("window", "both") and "VELVET_VIRTUAL_DISPLAY" not in os.environ and \
            shutil.which("Xvfb") and shutil.which("xdotool"):
        helper = os.path.join(ROOT, "tools", "lib", "virtual_display.sh")
        os.execv(helper, [helper, "--size", "800x600", sys.executable, os.path.abspath(__file__)]
                 + sys.argv[1:])
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1, 1 << 31)
    print("random input, seed %d, about %g s" % (args.seed, args.seconds), flush=True)
    rng = random.Random(args.seed)
    window_budget = args.seconds * (0.6 if args.part == "both" else 1.0)
    headless_budget = args.seconds - window_budget if args.part == "both" else args.seconds
    if args.logs:
        os.makedirs(args.logs, exist_ok=True)
    recorder = Recorder(os.path.join(args.logs, "events.txt") if args.logs else None)
    window_stats, headless_stats = Stats(), Stats()
    window_ran = True
    try:
        if args.part in ("window", "both"):
            window_ran = window_part(args, rng, window_stats, recorder, window_budget)
        if args.part in ("headless", "both"):
            headless_part(args, rng, headless_stats, recorder, headless_budget)
    except Failure:
        return 1
    if args.part in ("window", "both") and window_ran:
        s = window_stats
        print("window: %d events, %d runs, %d games, %d result panels, %d final wins, "
              "%d SIGTERMs, %d dumps added up, %.0f s"
              % (s.events, s.runs, s.games, s.results, s.final_wins, s.terms, s.dumps, s.seconds))
    if args.part in ("headless", "both"):
        s = headless_stats
        print("headless: %d pieces of input (%d letters read as turns), %d runs, %d ended by "
              "themselves, %d SIGTERMs, %d dumps added up, %.0f s"
              % (s.events, s.letters, s.runs, s.games, s.terms, s.dumps, s.seconds))
    print("random input passed, seed %d" % args.seed)
    return 0 if window_ran else 77


if __name__ == "__main__":
    sys.exit(main())
