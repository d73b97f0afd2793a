#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bot match shares its blocks of hands out among its threads, one table each: the table of
# winnings must not depend on how many there are. Plays 5000 hands (five blocks) with one thread
# and with three and compares everything but the time line.
#   tools/check/bot_match_check.sh [EMULATOR...] BOT_MATCH
set -euo pipefail
one=$("$@" --hands 5000 --seed 77 --threads 1 | grep -v '^time:')
three=$("$@" --hands 5000 --seed 77 --threads 3 | grep -v '^time:')
if [ "$one" != "$three" ]; then
  echo "one thread and three threads differ:"
  diff <(echo "$one") <(echo "$three") || true
  exit 1
fi
echo "$one"
echo "the same with 1 and 3 threads"
