// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's one writer: each line signed after the last, added whole, kept before the game
// goes on, and nothing more once its target failed.
#include "records/journal_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A target that takes `room` lines, then fails; it notes every call in order.
class CountedTarget : public JournalTarget {
 public:
  explicit CountedTarget(int room) : room_(room) {}
  bool append(const std::string& line) override {
    calls.push_back(room_ > 0 ? "append " + line : "refused " + line);
    return room_-- > 0;
  }
  void keep() override { calls.push_back("keep"); }
  std::vector<std::string> calls;

 private:
  int room_;
};

TEST(JournalWriter, KeepsEveryLineBeforeTheNextAndSignsEachAfterTheLast) {
  CountedTarget target(10);
  JournalWriter writer(&target, {});
  writer.write_text("first");
  writer.write_text("second");
  JournalSigner signer;
  const std::string first = signer.sign("first"), second = signer.sign("second");
  EXPECT_EQ(target.calls,
            (std::vector<std::string>{"append " + first, "keep", "append " + second, "keep"}));
}

TEST(JournalWriter, WritesNothingMoreOnceItsTargetFailed) {
  CountedTarget target(1);
  JournalWriter writer(&target, {});
  writer.write_text("first");
  writer.write_text("second");
  writer.write_text("third");
  ASSERT_EQ(target.calls.size(), 3u);  // the first kept, the second refused, the third not tried
  EXPECT_EQ(target.calls[1], "keep");
  EXPECT_EQ(target.calls[2].rfind("refused ", 0), 0u);
}

TEST(JournalWriter, WritesNothingWhileNotRecordingAndGoesOnSignedFromThere) {
  JournalText text;
  JournalWriter writer(&text, {});
  writer.recording = false;
  writer.write_text("played again");
  EXPECT_EQ(text.text, "");
  writer.recording = true;
  writer.write_text("live");
  JournalSigner signer;
  EXPECT_EQ(text.text, signer.sign("live"));
}

}  // namespace
