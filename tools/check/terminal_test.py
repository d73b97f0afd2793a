#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The terminal's table (--table) as a player sees it: the real program on a pseudo-terminal of
80x24, typed to as a player types.

- With --hints each turn shows a hint line before the turn's line, and `n` at the prompt shows
  the numbers without taking the turn.
- Ctrl-C at a prompt ends the prompt's line, says the game is kept and how to go on with it, and
  leaves the shell's prompt on a line of its own.
- The next start offers the unfinished game; `g` goes on with it, without telling its hands
  again: one line says where it stands, and the turn it stopped at is asked again.
- Ctrl-D ends the game, and with --stats the numbers follow.
- The turn's moment: a letter typed within 50 ms after the prompt answers it, 10 turns of 10;
  one typed while the opponents act (after the answer, before the next prompt) never does.
- No line is wider than 80 columns.

Usage: tools/check/terminal_test.py build/velvet-limit [--transcript FILE]
With --transcript the whole screen output (what the player saw, the letters echoed) is kept.
"""
import fcntl
import os
import pty
import re
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import time

COLUMNS, ROWS = 80, 24
PROMPT = re.compile(r"q: stop > $")
KEPT = "Game kept: velvet-limit --continue goes on with it"
WAIT_SECONDS = 60


class Game:
    """The program on a pseudo-terminal of its own."""

    def __init__(self, program, args, env):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execvpe(program, [program] + args, env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        self.text = ""
        self.status = None

    def read_until(self, pattern, what):
        """Reads until `pattern` (a regex) matches the text read since the last match."""
        start = len(self.text)
        end = time.monotonic() + WAIT_SECONDS
        while True:
            found = re.search(pattern, self.text[start:], re.M)
            if found:
                return self.text[start:start + found.end()]
            left = end - time.monotonic()
            if left <= 0 or not self._read(left):
                fail(f"waiting for {what}, the program wrote:\n{self.text[start:][-1500:]}")

    def _read(self, seconds):
        ready, _, _ = select.select([self.fd], [], [], seconds)
        if not ready:
            return False
        try:
            data = os.read(self.fd, 4096)
        except OSError:
            data = b""
        if not data:
            return False
        self.text += data.decode("utf-8", "replace").replace("\r\n", "\n")
        return True

    def type(self, keys):
        # As a player types: a moment after the prompt (what is typed ahead of the turn is
        # dropped, and the turn's own moment is another test's).
        time.sleep(0.3)
        os.write(self.fd, keys.encode())

    def wait_end(self):
        end = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < end:
            self._read(0.2)
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                while self._read(0.1):
                    pass
                self.status = status
                os.close(self.fd)
                return os.waitstatus_to_exitcode(status)
        os.kill(self.pid, signal.SIGKILL)
        fail("the program did not end")


def fail(why):
    print("FAILED:", why)
    sys.exit(1)


ASKS = 10
ANSWERED = re.compile(r"^You (call|check)", re.M)


def turns_at_their_moment(program, env):
    """c typed at once after each prompt counts; f typed while the opponents act is dropped."""
    game = Game(program, ["--table", "--seed", "11"], env)
    counted = 0
    for _ in range(ASKS):
        game.read_until(PROMPT.pattern, "a prompt")
        time.sleep(0.02)  # within 50 ms of the prompt
        os.write(game.fd, b"c\r")
        answer = game.read_until(ANSWERED.pattern + r"|" + PROMPT.pattern, "the answer")
        if not ANSWERED.search(answer):
            continue
        counted += 1
        # The next prompt has not come yet: the opponents act, and this is typed ahead of it.
        if not PROMPT.search(game.text):
            os.write(game.fd, b"f\r")
    game.read_until(PROMPT.pattern, "the last prompt")
    game.type("\x04")
    game.wait_end()
    if counted != ASKS:
        fail(f"a letter typed within 50 ms after the prompt counted {counted} of {ASKS}")
    if re.search(r"^You fold", game.text, re.M):
        fail(f"a letter typed while the opponents acted was taken:\n{game.text[-1500:]}")
    return game.text


def turns_hinted(text):
    """Each turn's line ("Your turn.") comes right after a hint line."""
    lines = text.split("\n")
    turns = 0
    for i, line in enumerate(lines):
        if line.startswith("Your turn."):
            turns += 1
            if i == 0 or not lines[i - 1].startswith("Hint: "):
                fail(f"a turn without its hint line:\n{chr(10).join(lines[max(0, i - 3):i + 2])}")
    return turns


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(64)
    program = os.path.abspath(sys.argv[1])
    transcript = None
    if "--transcript" in sys.argv:
        transcript = sys.argv[sys.argv.index("--transcript") + 1]
    saves = tempfile.mkdtemp(prefix="velvet-terminal-")
    # The games, their logs and any configuration in a folder of the test's own, never the
    # player's, however the script is started.
    env = dict(os.environ, XDG_DATA_HOME=saves, XDG_STATE_HOME=os.path.join(saves, "state"),
               XDG_CONFIG_HOME=os.path.join(saves, "config"), SDL_VIDEODRIVER="dummy",
               SDL_AUDIODRIVER="dummy", LANG="C.UTF-8", LC_ALL="", TERM="xterm")
    env.pop("DISPLAY", None)
    seen = []
    try:
        # A game with the hints: turns, the numbers at a prompt, then Ctrl-C.
        game = Game(program, ["--table", "--hints", "--stats", "--seed", "7"], env)
        game.read_until(r"^Keys: .* n numbers", "the line of keys")
        for letter in "ccn":
            game.read_until(PROMPT.pattern, "a prompt")
            game.type(letter + "\r")
        shown = game.read_until(PROMPT.pattern, "the prompt after n")
        if "This game: " not in shown or "All games: " not in shown:
            fail(f"n at the prompt showed no numbers:\n{shown}")
        game.type("c\r")
        game.read_until(PROMPT.pattern, "a prompt")
        game.type("\x03")
        if game.wait_end() != 130:
            fail("Ctrl-C: the program did not end with status 130")
        if not game.text.endswith("\n" + KEPT + "\n"):
            fail(f"Ctrl-C: no word that the game is kept on a line of its own:\n{game.text[-400:]}")
        turns = turns_hinted(game.text)
        if turns < 5:
            fail(f"only {turns} turns told")
        seen.append(game.text)
        hands_before = game.text.count("== Hand ")

        # The next start offers it; g goes on without telling its hands again.
        game = Game(program, ["--table", "--hints", "--stats"], env)
        offer = game.read_until(r"g: go on with it, n: new game > $", "the offer")
        if "Unfinished game: " not in offer:
            fail(f"no word of the unfinished game:\n{offer}")
        game.type("g\r")
        going_on = game.read_until(PROMPT.pattern, "the turn the game stopped at")
        if "== Hand " in going_on:
            fail(f"the game's hands were told again:\n{going_on}")
        if not re.search(r"^Game \d+ goes on in hand \d+, \d seats: you have \$\d+\.$", going_on,
                         re.M):
            fail(f"no line of where the game stands:\n{going_on}")
        for letter in "ff":
            game.type(letter + "\r")
            game.read_until(PROMPT.pattern, "a prompt")
        game.type("\x04")
        if game.wait_end() != 0:
            fail("Ctrl-D: the program did not end with status 0")
        ending = game.text[game.text.rfind("Nothing more can be read"):]
        for part in ("Your numbers:", "This game: ", "All games: ", "The game is over."):
            if part not in ending:
                fail(f"--stats: no '{part}' at the game's end:\n{ending}")
        if game.text.count("== Hand ") < 1 or hands_before < 1:
            fail("no hand was told")
        turns_hinted(game.text)
        seen.append(game.text)

        # The turn's moment, in a game of its own (its own saves: nothing is offered).
        moment = dict(env, XDG_DATA_HOME=os.path.join(saves, "moment"),
                      XDG_STATE_HOME=os.path.join(saves, "moment", "state"))
        seen.append(turns_at_their_moment(program, moment))

        for text in seen:
            for line in text.split("\n"):
                # The log file's path is the test folder's, longer than a player's would be.
                if len(line) > COLUMNS and not line.strip().endswith(".log"):
                    fail(f"a line of {len(line)} columns:\n{line}")
        if transcript:
            with open(transcript, "w", encoding="utf-8") as out:
                out.write(("\n" + "-" * 30 + " the next start " + "-" * 30 + "\n").join(seen))
        print(f"ok: {turns} hinted turns, Ctrl-C kept the game, the offer went on with it, "
              f"{ASKS} of {ASKS} letters typed at the prompt counted and none typed ahead")
    finally:
        shutil.rmtree(saves, ignore_errors=True)


if __name__ == "__main__":
    main()
