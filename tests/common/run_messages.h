#pragma once
// The messages of one run for a test that calls an engine routine directly:
// a reporter over the installed sink, good for the call it is passed to
// (`Routine(..., test_support::RunMessages())`), so that what a call shows
// once per run the test's recording sink sees.
#include "platform/message_sink.h"
#include "platform/run_reporter.h"

namespace test_support {

struct RunMessages {
  platform::RunReporter reporter{platform::Sink()};
  operator platform::RunReporter&() { return reporter; }
};

}  // namespace test_support
