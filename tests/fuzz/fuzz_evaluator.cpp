// The expression evaluator, fed what a user may type: the input's last line
// is the expression, up to five lines before it the variable rows
// ("name=value"). Evaluated in degrees and in radians, every input ends with
// a value or a message, never a crash or a hang; a value is finite, its log
// entry is whole and its text evaluates back to the same text; a failure
// keeps the last result; the same input on a fresh evaluator gives the same
// outcome; the history keeps at most 20 items, the expression first.
#include <cmath>
#include <string>
#include <vector>

#include "calculators/evaluator.h"
#include "fuzz_support.h"
#include "platform/numbers.h"

namespace {

using calculators::EvaluateInput;
using calculators::EvaluateOutcome;
using Status = EvaluateOutcome::Status;

constexpr float kBefore = 12345.0f;  // the last result before each evaluation

EvaluateOutcome Run(calculators::Evaluator& ev, const EvaluateInput& in) {
  ev.LastResult = kBefore;
  return calculators::Evaluate(ev, in);
}

void Check(const EvaluateInput& in) {
  calculators::Evaluator ev;
  const EvaluateOutcome out = Run(ev, in);
  switch (out.status) {
    case Status::kEmpty:
      FUZZ_CHECK(platform::Trim(in.Expression).empty());
      FUZZ_CHECK(ev.LastResult == kBefore);
      break;
    case Status::kNumericName:
    case Status::kRowError:
      FUZZ_CHECK(!out.Message.empty());
      FUZZ_CHECK(!out.LineBreakAppended);
      FUZZ_CHECK(ev.LastResult == kBefore);
      break;
    case Status::kError:
      FUZZ_CHECK(!out.Message.empty());
      FUZZ_CHECK(out.LineBreakAppended && out.Entry.empty());
      FUZZ_CHECK(ev.LastResult == kBefore);
      break;
    case Status::kOk: {
      FUZZ_CHECK(std::isfinite(ev.LastResult));
      const std::string shown = calculators::ResultText(ev.LastResult);
      FUZZ_CHECK(out.ExpressionLength <= out.ResultStart);
      FUZZ_CHECK(out.ResultStart + out.ResultLength == out.Entry.size());
      FUZZ_CHECK(out.Entry.compare(out.ResultStart, std::string::npos, shown + "\n") == 0);
      calculators::Evaluator back;
      FUZZ_CHECK(calculators::ResultText(back.EvaluateExpr(shown)) == shown);
      break;
    }
  }
  calculators::Evaluator fresh;
  const EvaluateOutcome again = Run(fresh, in);
  FUZZ_CHECK(again.status == out.status && again.Message == out.Message && again.Entry == out.Entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  EvaluateInput in;
  in.Expression = text.substr(start);
  for (std::size_t i = 0; i < lines.size() && i < calculators::kVariableRows; ++i) {
    const std::size_t eq = lines[i].find('=');
    in.Rows[i].Name = lines[i].substr(0, eq);
    if (eq != std::string::npos) in.Rows[i].Value = lines[i].substr(eq + 1);
  }
  for (const bool degrees : {true, false}) {
    in.Degrees = degrees;
    Check(in);
  }

  std::vector<std::string> history(calculators::kHistoryMax, "1");
  const std::string current = calculators::PreCalc(history, in.Expression);
  FUZZ_CHECK(history.size() == calculators::kHistoryMax && history.front() == current);
  return 0;
}
