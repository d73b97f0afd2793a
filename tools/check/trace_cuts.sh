#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cuts the drawing code on purpose, one line at a time, and checks that the screen traces
# (tests/fixtures/seeded_games.trace and button_game.trace) catch every cut: a draw call, flip,
# pause or wait dropped, doubled or moved. Works on a copy of the working tree in
# /tmp/velvet-cuts-*, so the tree itself is never touched; builds only the app's test program.
#
#   tools/check/trace_cuts.sh            every cut below
#   tools/check/trace_cuts.sh menu       only the cuts whose line contains "menu"
#
# Prints one line per cut: "caught" (a trace test failed), "MISSED" (all passed) or "no build",
# with whether the log fixture alone would have seen it. Exits 1 when any cut was missed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
only=${1:-}
work=$(mktemp -d /tmp/velvet-cuts-XXXXXX)
trap 'rm -rf "$work"' EXIT

# The working tree as it is now, committed or not (the fixtures too).
(cd "$root" && git ls-files -co --exclude-standard -z | xargs -0 cp --parents -t "$work")
cmake -S "$work" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELVET_BENCH=OFF \
  -DVELVET_TOOLS=OFF >/dev/null
# The library and the test program only; their /fast targets skip the game binary.
build() { make -s -C "$work/build" velvet/fast velvet_tests_app/fast </dev/null; }
cmake --build "$work/build" -j"${JOBS:-2}" --target velvet_tests_app >/dev/null

# One cut a line: file | drop, double, before or after | the line (a piece of its text; "@N" for
# the N-th line that has it; "TEXT within START" for the first one in the function whose first
# line has START) | for before and after: the line it moves next to.
# A dropped line becomes "{}", a doubled one "{ line line }", so if-bodies stay if-bodies.
cuts=$(grep -v '^#' <<'EOF'
# The table view's moments
src/screens/table_view.cpp|drop|flip_screen();
src/screens/table_view.cpp|double|flip_screen();
src/screens/table_view.cpp|drop|draw_region(look_of(context).display, table, "Background");
src/screens/table_view.cpp|drop|flip(); within void game_opened(
src/screens/table_view.cpp|double|flip(); within void game_opened(
src/screens/table_view.cpp|drop|draw_region(display, table, "Background");
src/screens/table_view.cpp|double|draw_region(display, table, "Background");
src/screens/table_view.cpp|drop|draw_panel(display, table, "Buttons", display.font_oblique);@2
src/screens/table_view.cpp|after|draw_panel(display, table, "Buttons", display.font_oblique);@2|log_line("Drawn backgrounds & Buttons");
src/screens/table_view.cpp|double|draw_panel(display, table, "Player Stats", display.font_bold);@2
src/screens/table_view.cpp|drop|draw_panel(display, table, "Enemy Stats", display.font_oblique);@2
src/screens/table_view.cpp|drop|draw_region(display, table, "Enemy Cards");
src/screens/table_view.cpp|after|draw_region(display, table, "Enemy Cards");|log_line("Drawn enemy cards");
src/screens/table_view.cpp|drop|flip(); within void hand_opened(
src/screens/table_view.cpp|double|flip(); within void hand_opened(
src/screens/table_view.cpp|drop|draw_region(look.display, table, "Background");@1
src/screens/table_view.cpp|drop|draw_round_cards(look.display, table);@1
src/screens/table_view.cpp|double|draw_round_cards(look.display, table);@1
src/screens/table_view.cpp|drop|draw_panels(look.display, table);@1
src/screens/table_view.cpp|double|draw_region(look.display, table, "Enemy Cards");@1
src/screens/table_view.cpp|before|draw_region(look.display, table, "Enemy Cards");@1|draw_panels(look.display, table);@1
src/screens/table_view.cpp|drop|show_action_icons(look.display, table, look.view.game_speed);@1
src/screens/table_view.cpp|double|show_action_icons(look.display, table, look.view.game_speed);@1
src/screens/table_view.cpp|drop|draw_turn(look_of(context), table);@2
src/screens/table_view.cpp|drop|draw_panel(display, table, "Money in Pot", display.font_bold);@1
src/screens/table_view.cpp|after|draw_panel(display, table, "Buttons", display.font_oblique);@1|draw_panel(display, table, "Enemy Stats", display.font_oblique);@1
src/screens/table_view.cpp|drop|draw_region(look.display, table, "Background");@2
src/screens/table_view.cpp|drop|draw_panels(look.display, table);@2
src/screens/table_view.cpp|double|draw_panels(look.display, table);@2
src/screens/table_view.cpp|drop|draw_region(look.display, table, "Enemy Cards");@2
src/screens/table_view.cpp|before|draw_round_cards(look.display, table);@2|draw_region(look.display, table, "Enemy Cards");@2
src/screens/table_view.cpp|drop|show_action_icons(look.display, table, look.view.game_speed);@2
# The result panel
src/screens/table_view.cpp|drop|blit_at(PANEL_X, PANEL_Y, display.results_image, screen);
src/screens/table_view.cpp|double|blit_at(PANEL_X, PANEL_Y, display.results_image, screen);
src/screens/table_view.cpp|drop|draw_text(panel.headline
src/screens/table_view.cpp|double|draw_text(panel.headline
src/screens/table_view.cpp|before|draw_text(panel.headline|blit_at(PANEL_X, PANEL_Y, display.results_image, screen);
src/screens/table_view.cpp|drop|draw_column(display, table.state.seats[0], LEFT_X, panel.human_hand);
src/screens/table_view.cpp|drop|draw_column(display, table.state.seats[panel.opponent_seat]
src/screens/table_view.cpp|drop|draw_text(fitted_text(seat.name
src/screens/table_view.cpp|double|draw_text(fitted_text(hand, font, width), x, HAND_NAME_Y
src/screens/table_view.cpp|after|draw_text(fitted_text(hand, font, width), x, HAND_NAME_Y|log_line("Art of hand blitted.");
src/screens/table_view.cpp|drop|blit_at(x + i * SECOND_CARD_DX
src/screens/table_view.cpp|double|blit_at(x + i * SECOND_CARD_DX
src/screens/table_view.cpp|drop|flip(); within void result_shown(
src/screens/table_view.cpp|double|flip(); within void result_shown(
src/screens/table_view.cpp|before|flip(); within void result_shown(|log_line("Before Delay");
src/screens/table_view.cpp|drop|wait_for_any_button(WaitSite::Result);
src/screens/table_view.cpp|double|wait_for_any_button(WaitSite::Result);
src/screens/table_view.cpp|drop|pause_ms(RESULT_PAUSE_MS);
src/screens/table_view.cpp|double|pause_ms(RESULT_PAUSE_MS);
# The final win
src/screens/table_view.cpp|drop|blit_at(0, 0, won, screen);
src/screens/table_view.cpp|double|blit_at(0, 0, won, screen);
src/screens/table_view.cpp|drop|flip(); within void final_win(
src/screens/table_view.cpp|double|flip(); within void final_win(
src/screens/table_view.cpp|drop|pause_ms(static_cast<Uint32>(look_of(context).view.game_speed * 100));
src/screens/table_view.cpp|double|pause_ms(static_cast<Uint32>(look_of(context).view.game_speed * 100));
# The table drawing
src/gfx/table_draw.cpp|drop|blit_at(at.x, at.y, cards_image, screen, &clip);@1
src/gfx/table_draw.cpp|double|blit_at(at.x, at.y, cards_image, screen, &clip);@1
src/gfx/table_draw.cpp|drop|blit_at(0, 0, display.background_image, screen);
src/gfx/table_draw.cpp|double|blit_at(0, 0, display.background_image, screen);
src/gfx/table_draw.cpp|drop|draw_card(display.cards_image, cards[HOLE_CARD_POSITIONS[0][0]]
src/gfx/table_draw.cpp|double|draw_card(display.cards_image, cards[HOLE_CARD_POSITIONS[0][1]]
src/gfx/table_draw.cpp|after|draw_card(display.cards_image, cards[HOLE_CARD_POSITIONS[0][0]]|draw_card(display.cards_image, cards[HOLE_CARD_POSITIONS[0][1]]
src/gfx/table_draw.cpp|drop|draw_community(display.cards_image, cards, 0, 2);
src/gfx/table_draw.cpp|double|draw_community(display.cards_image, cards, 0, 2);
src/gfx/table_draw.cpp|drop|draw_community(display.cards_image, cards, 3, 3);
src/gfx/table_draw.cpp|drop|draw_community(display.cards_image, cards, 4, 4);
src/gfx/table_draw.cpp|double|draw_community(display.cards_image, cards, 4, 4);
src/gfx/table_draw.cpp|drop|blit_at(at.x, at.y, display.cards_image, screen, &clip);
src/gfx/table_draw.cpp|double|blit_at(at.x, at.y, display.cards_image, screen, &clip);
src/gfx/table_draw.cpp|drop|if (region) draw_region_of(display, table, region, cards);
src/gfx/table_draw.cpp|drop|draw_text("Y-Check"
src/gfx/table_draw.cpp|double|draw_text("Y-Call $"
# ("B-Bet" is left out: a played hand never draws it, as the blinds are posted before the
# table is first drawn; the panel tests cover it.)
src/gfx/table_draw.cpp|drop|draw_text(bet.text, b_label.x + bet.dx
src/gfx/table_draw.cpp|double|draw_text(bet.text, b_label.x + bet.dx
src/gfx/table_draw.cpp|drop|draw_text("A-Fold"
src/gfx/table_draw.cpp|double|draw_text("A-Fold"
src/gfx/table_draw.cpp|before|draw_text("A-Fold"|if (offer.to_call <= 0)
src/gfx/table_draw.cpp|drop|draw_text(table.state.human_name
src/gfx/table_draw.cpp|double|draw_text("$" + amount_text(human.money)
src/gfx/table_draw.cpp|before|draw_text("$" + amount_text(human.bet)|draw_text(table.state.human_name
src/gfx/table_draw.cpp|drop|draw_text("Pot:  $"
src/gfx/table_draw.cpp|double|draw_text("Hands: "
src/gfx/table_draw.cpp|drop|draw_text(shown_name, name.x, name.y, font);@1
src/gfx/table_draw.cpp|double|draw_text("$" + amount_text(seat.money)
src/gfx/table_draw.cpp|drop|draw_text("$" + amount_text(seat.bet)
src/gfx/table_draw.cpp|drop|draw_text(shown_name, name.x, name.y, font);@2
src/gfx/table_draw.cpp|drop|draw_text("Out!"
src/gfx/table_draw.cpp|double|draw_text("Out!"
src/gfx/table_draw.cpp|drop|blit_at(human_bet.x + DEALER_OFFSET.x
src/gfx/table_draw.cpp|double|blit_at(human_bet.x + DEALER_OFFSET.x
src/gfx/table_draw.cpp|drop|blit_at(bet.x + DEALER_OFFSET.x
src/gfx/table_draw.cpp|double|blit_at(bet.x + DEALER_OFFSET.x
src/screens/action_icons.cpp|drop|if (human_plays) pause_ms(game_speed);@1
src/screens/action_icons.cpp|double|if (human_plays) pause_ms(game_speed);@1
src/screens/action_icons.cpp|drop|if (human_plays) pause_ms(game_speed);@2
src/screens/action_icons.cpp|double|if (human_plays) pause_ms(game_speed);@2
src/screens/action_icons.cpp|before|if (human_plays) pause_ms(game_speed);@1|flip_screen();
src/gfx/table_draw.cpp|drop|blit_at(card.x + ICON_OFFSET.x
src/gfx/table_draw.cpp|double|blit_at(card.x + ICON_OFFSET.x
src/screens/action_icons.cpp|drop|flip_screen();
src/screens/action_icons.cpp|double|flip_screen();
src/screens/action_icons.cpp|after|flip_screen();|if (human_plays) pause_ms(game_speed);@2
# The menu
src/screens/menu.cpp|drop|blit_at(0, 0, resources.picture, screen);
src/screens/menu.cpp|double|blit_at(0, 0, resources.picture, screen);
src/screens/menu.cpp|drop|draw_text(values[i], menu_value_pos[i].x
src/screens/menu.cpp|double|draw_text(values[i], menu_value_pos[i].x
src/screens/menu.cpp|drop|blit_at(selector.x, selector.y, resources.selector, screen);
src/screens/menu.cpp|double|blit_at(selector.x, selector.y, resources.selector, screen);
src/screens/menu.cpp|after|blit_at(0, 0, resources.picture, screen);|blit_at(selector.x, selector.y, resources.selector, screen);
src/screens/menu.cpp|drop|flip_screen();
src/screens/menu.cpp|double|flip_screen();
src/screens/menu.cpp|drop|draw_menu(menu, offers, resources);@1
src/screens/menu.cpp|double|draw_menu(menu, offers, resources);@1
src/screens/menu.cpp|drop|if (!menu.start) draw_menu(menu, offers, resources);
src/screens/menu.cpp|double|if (!menu.start) draw_menu(menu, offers, resources);
EOF
)

# Applies one cut to a file in place; fails when a line is not found.
apply_cut() {
  python3 - "$@" <<'PY'
import re, sys
path, kind, line_where, target_where = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
lines = open(path).read().split("\n")

def find(where):
    text, _, function = where.partition(" within ")
    match = re.fullmatch(r"(.*)@(\d+)", text)
    text, nth = (match.group(1), int(match.group(2))) if match else (text, 1)
    first, last = 0, len(lines)
    if function:
        starts = [i for i, line in enumerate(lines) if line.startswith(function)]
        first = starts[0] if starts else last
        last = next((i for i in range(first, len(lines)) if lines[i] == "}"), last)
    found = [i for i in range(first, last) if text in lines[i] and not lines[i].strip().startswith("//")]
    if len(found) < nth:
        sys.exit("no line %r in %s" % (where, path))
    return found[nth - 1]

at = find(line_where)
line = lines[at]
indent = line[: len(line) - len(line.lstrip())]
if kind == "drop":
    lines[at] = indent + "{}"
elif kind == "double":
    lines[at] = indent + "{ " + line.strip() + " " + line.strip() + " }"
else:
    del lines[at]
    to = find(target_where)
    lines.insert(to if kind == "before" else to + 1, line)
open(path, "w").write("\n".join(lines))
PY
}

missed=0
while IFS='|' read -r file kind line_where target_where; do
  [ -z "$file" ] && continue
  [ -n "$only" ] && [[ "$line_where" != *"$only"* ]] && continue
  what="$file $kind $line_where${target_where:+ (to $target_where)}"
  cp "$work/$file" "$work/$file.kept"
  if ! apply_cut "$work/$file" "$kind" "$line_where" "${target_where:-}"; then
    echo "BAD CUT   $what"
    missed=1
  elif ! build >"$work/build.log" 2>&1; then
    echo "no build  $what"
  else
    result=$(cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 600 \
      build/velvet_tests_app --gtest_filter='SeededLog.*:SeededButtons.*' </dev/null 2>&1 || true)
    log_sees=no
    grep -q 'FAILED  \] SeededLog.WholeGamesWriteTheRecordedLog' <<<"$result" && log_sees=yes
    if grep -qE 'FAILED  \] (SeededLog.WholeGamesDrawTheRecordedTrace|SeededButtons)' <<<"$result"; then
      echo "caught    $what  (log alone: $log_sees)"
    else
      echo "MISSED    $what  (log alone: $log_sees)"
      missed=1
    fi
  fi
  mv "$work/$file.kept" "$work/$file"
  touch "$work/$file"  # newer than the cut's build, so the next build takes it
done <<<"$cuts"
build >/dev/null 2>&1 || true
exit $missed
