#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_sink.h"
#include "platform/run_reporter.h"

namespace platform {
namespace {

std::vector<std::string> Texts(const RecordingSink& sink) {
  std::vector<std::string> t;
  for (const auto& m : sink.messages) t.push_back(m.text);
  return t;
}

TEST(MessageSink, ShowMessageGoesToTheInstalledSinkWithCannedAnswers) {
  RecordingSink sink;
  sink.answers = {Answer::No, Answer::Cancel};
  sink.default_answer = Answer::Yes;
  {
    ScopedSink scoped(&sink);
    EXPECT_EQ(ShowMessage("Save changes?", Buttons::YesNoCancel), Answer::No);
    EXPECT_EQ(ShowMessage("Again?", Buttons::OKCancel, "Other"), Answer::Cancel);
    EXPECT_EQ(ShowMessage("Done"), Answer::Yes);
    ShowProgress("Designing stage 1");
    ProcessEvents();
    Beep();
  }
  ASSERT_EQ(sink.messages.size(), 3u);
  EXPECT_EQ(sink.messages[0].caption, "Kestrova");
  EXPECT_EQ(sink.messages[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(sink.messages[1].caption, "Other");
  EXPECT_EQ(sink.messages[2].buttons, Buttons::OK);
  EXPECT_EQ(sink.progress, std::vector<std::string>{"Designing stage 1"});
  EXPECT_EQ(sink.events_processed, 1);
  EXPECT_EQ(sink.beeps, 1);

  // After the scope the silent default answers again: the first choice.
  EXPECT_EQ(ShowMessage("Quit?", Buttons::YesNo), Answer::Yes);
  EXPECT_EQ(ShowMessage("Note"), Answer::OK);
  EXPECT_EQ(sink.messages.size(), 3u);
}

TEST(RunReporter, ShowOnceShowsEachTextOncePerRun) {
  RecordingSink sink;

  // Show always shows.
  {
    RunReporter run(sink);
    run.Show("Out of range");
    run.Show("Out of range");
  }
  EXPECT_EQ(sink.messages.size(), 2u);
  sink.messages.clear();

  {
    RunReporter run(sink);
    for (int i = 0; i < 5; ++i) run.ShowOnce("Out of range");
    run.ShowOnce("Other fault");
    // An inner step of the same run shares its memory.
    const auto inner_step = [&run] {
      run.ShowOnce("Out of range");
      run.ShowOnce("Inner fault");
    };
    inner_step();
    run.ShowOnce("Inner fault");
    run.ShowOnce("Out of range", "Another caption");
  }
  EXPECT_EQ(Texts(sink), (std::vector<std::string>{"Out of range", "Other fault", "Inner fault", "Out of range"}));
  EXPECT_EQ(sink.messages[3].caption, "Another caption");

  // The next run shows it again.
  sink.messages.clear();
  {
    RunReporter next(sink);
    next.ShowOnce("Out of range");
    next.ShowOnce("Out of range");
  }
  EXPECT_EQ(Texts(sink), std::vector<std::string>{"Out of range"});
}

// Two runs, interleaved, each with its own reporter: each sink gets only its
// own run's messages, and a text shown once in one run is still shown in the
// other. The installed sink is never used.
TEST(RunReporter, InterleavedRunsKeepTheirOwnSinkAndMemory) {
  RecordingSink installed, a, b;
  ScopedSink scoped(&installed);
  b.answers = {Answer::OK, Answer::No};
  RunReporter first(a), second(b);
  first.ShowOnce("Beyond limits");
  second.ShowOnce("Beyond limits");
  first.ShowOnce("Beyond limits");
  EXPECT_EQ(second.Show("Continue?", Buttons::YesNo), Answer::No);
  first.ShowOnce("Beyond limits", "Other caption");
  second.ShowOnce("Beyond limits");
  first.Show("Done");
  EXPECT_EQ(Texts(a), (std::vector<std::string>{"Beyond limits", "Beyond limits", "Done"}));
  EXPECT_EQ(a.messages[1].caption, "Other caption");
  EXPECT_EQ(Texts(b), (std::vector<std::string>{"Beyond limits", "Continue?"}));
  EXPECT_EQ(b.messages[1].buttons, Buttons::YesNo);
  EXPECT_TRUE(installed.messages.empty());
  // A new run starts with no memory.
  RunReporter third(a);
  third.ShowOnce("Beyond limits");
  EXPECT_EQ(a.messages.size(), 4u);
}

TEST(MessageSink, ScopedSinksNest) {
  RecordingSink outer, inner;
  ScopedSink a(&outer);
  {
    ScopedSink b(&inner);
    ShowMessage("to inner");
  }
  ShowMessage("to outer");
  EXPECT_EQ(Texts(inner), std::vector<std::string>{"to inner"});
  EXPECT_EQ(Texts(outer), std::vector<std::string>{"to outer"});
}

}  // namespace
}  // namespace platform
