// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history: every hand played, written as text in the shape the common online-room
// export has, which hand-history trackers and replayers read. docs/hand-histories.md tells where
// this game's rules leave that shape and what the file says then.
#pragma once

#include <array>
#include <ostream>
#include <sstream>
#include <string>

#include "table/events.h"
#include "records/hand_books.h"

// A moment on the calendar as the machine's clock shows it: the local date and time, how far
// the local zone stands from UTC, and the zone's name as the header writes it ("CET", "UTC").
struct HandTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int utc_offset_minutes = 0;  // local time less UTC
  std::string zone = "UTC";
};

// The clock the history reads when a hand starts; a test gives a fixed one.
using HandClock = HandTime (*)();

// The machine's local time now. A zone without a name of capital letters (some systems name
// one "+03") is given as UTC, the time with it.
HandTime local_time_now();

// The same moment on the room's own clock, US Eastern time (EST, or EDT from the second Sunday
// of March to the first Sunday of November, at 2:00 local time), as the headers' brackets give
// it; utc_offset_minutes and zone are Eastern's.
HandTime eastern_time(const HandTime& local);

// "2026/12/31 23:15:53 CET [2026/12/31 17:15:53 ET]": the header's time, as the published
// examples write it.
std::string header_time(const HandTime& local);

// Hand numbers that only grow: the game's number (its files' N, which only grows) times this,
// plus the hand's number within the game from 1. A game would need a million hands to run
// into the next game's numbers.
constexpr long long HANDS_PER_GAME_NUMBER = 1000000;

// "You" and "Ruby" as the history names them: a name that an earlier seat of the table already
// has gets "_" and its seat's number (1..8) added, so every player of a file is one name.
std::string history_name(const Table& table, int seat);

// Card as the history writes it: rank 2..9 T J Q K A, suit c d h s ("Ah", "Td").
std::string history_card(const Card& card);

// The number of the hand the table is about to play (or plays) in game `game_number`.
long long hand_number(const Table& table, long long game_number);

// Writes each hand to `out` when it has ended (whole hands only, flushed), with three blank
// lines after it, as the room's files separate hands. Listens to one table for one game;
// `game_number` is the game's N.
class HandHistory : public TableEvents {
 public:
  HandHistory(std::ostream& out, long long game_number, HandClock clock);

  // Hands numbered up to `hand_number` are not written again: a resumed game replays its hands
  // from the first, and the file already has those that ended before it stopped.
  void written_through(long long hand_number) { written_through_ = hand_number; }

  void deck_seeded(const Table& table, unsigned seed) override;
  void hand_opened(const Table& table) override;
  void round_dealt(const Table& table, int round) override;
  void action_taken(const Table& table, const ActionTaken& action) override;
  void hand_ended(const Table& table, const HandResult& result) override;

 private:
  std::ostream& out_;
  long long game_number_;
  HandClock clock_;
  HandBooks books_;
  HandTime time_;            // when the hand started
  std::ostringstream play_;  // the hand from its blinds to its showdown
  int button_ = 0;           // the seat the file names as the button
  int level_ = 0;            // the hand's bet level after the last action
  int street_start_ = 0;     // the bet level when this street began
  int board_cards_ = 0;      // community cards dealt so far
  long long number_ = 0;     // the hand being written
  long long written_through_ = 0;

  std::string board(int from, int to, const Table& table) const;
  void write_head(std::ostream& out, const Table& table) const;
  void write_summary(std::ostream& out, const Table& table, int shown_opponent) const;
};

// The number of the last hand in a hand history's text (0 when it has none).
long long last_hand_number(std::istream& history);
