// The expression evaluator: values and traces, failures with their
// descriptions, the variable rows, the log entry and the history.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "calculators/evaluator.h"
#include "platform/numbers.h"

namespace calculators {
namespace {

// One row of the values table: the expression, the angle mode it is evaluated in, and the texts
// expected back from ResultText and from the trimmed TraceText.
struct ValueCase {
  const char* expr;
  // True evaluates in degrees and false in radians. asn and atn appear in both modes, so the mode
  // visibly changes the result: atn(1) gives "45" in degrees and ".7853982" in radians.
  bool degrees;
  const char* result;  // the result as the log shows it
  const char* trace;   // the trimmed trace
};

// Each row checks the value and the trace together. The trace writes tokens apart, with a function
// name in lower case glued to its bracket, so "SIN(90)" traces as "sin( 90 )". "2^3^2" giving 64
// shows ^ groups from the left, and "-2^2" giving 4 shows a leading sign binds before ^. A
// trailing operator is accepted: "5-" gives 5 and "2*" gives 0. An empty or blank expression gives
// 0.
TEST(EvaluateExpr, ValuesAndTraces) {
  const ValueCase cases[] = {
      {"2^3^2", true, "64", "2 ^ 3 ^ 2"},
      {"8/4/2", true, "1", "8 / 4 / 2"},
      {"2-3-4", true, "-5", "2 - 3 - 4"},
      {"-2^2", true, "4", "- 2 ^ 2"},
      {"2^-1", true, ".5", "2 ^ - 1"},
      {"2*-3", true, "-6", "2 * - 3"},
      {"1+2*3", true, "7", "1 + 2 * 3"},
      {"(1+2)-3", true, "0", "( 1 + 2 ) - 3"},
      {"sqr(4)+sqr(9)", true, "5", "sqr( 4 ) +sqr( 9 )"},
      {"-(2+3)", true, "-5", "- ( 2 + 3 )"},
      {"(-1)", true, "-1", "( - 1 )"},
      {"+4", true, "4", "+ 4"},
      {"SIN(90)", true, "1", "sin( 90 )"},
      {"2*sin(30)", true, "1", "2 *sin( 30 )"},
      {"cos(0)+tan(45)", true, "2", "cos( 0 ) +tan( 45 )"},
      {"sin(1.570796)", false, "1", "sin( 1.570796 )"},
      {"asn(-1)", true, "-90", "asn( - 1 )"},
      {"asn(-1)", false, "-1.570796", "asn( - 1 )"},
      {"asn(.5)", true, "30", "asn( .5 )"},
      {"atn(1)", true, "45", "atn( 1 )"},
      {"atn(1)", false, ".7853982", "atn( 1 )"},
      {"log(1000)", true, "3", "log( 1000 )"},
      {"ln(exp(2))", true, "2", "ln(exp( 2 ) )"},
      {"6.5^.5", true, "2.54951", "6.5 ^ .5"},
      {"(-8)^(1/3*3)", true, "-8", "( - 8 ) ^ ( 1 / 3 * 3 )"},
      {"5-", true, "5", "5 -"},
      {"2*", true, "0", "2 *"},
      {"", true, "0", ""},
      {"  ", true, "0", ""},
      {"1E-05", true, "1E-05", "1E-05"},
      {"2.5e+3", true, "2500", "2.5e+3"},
      {"1.5E-3*2", true, ".003", "1.5E-3 * 2"},
      {"1.234568E-05*2", true, "2.469136E-05", "1.234568E-05 * 2"},
      {"-1E-5+1", true, ".99999", "- 1E-5 + 1"},
      {"2*1e2", true, "200", "2 * 1e2"},
      {"7\\2", true, "3", "7 \\ 2"},
      {"-7\\2", true, "-3", "- 7 \\ 2"},
      {"7.5\\2.5", true, "4", "7.5 \\ 2.5"},  // 8 \ 2: halves to even
      {"7%2", true, "1", "7 % 2"},
      {"3.5%2", true, "0", "3.5 % 2"},  // 4 % 2
      {"1+7%4*2", true, "8", "1 + 7 % 4 * 2"},  // "%" binds more loosely than "*": 1 + 7 % 8
      {"1/3", true, ".3333333", "1 / 3"},
      {"3.4E+38", true, "3.4E+38", "3.4E+38"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(std::string(c.expr) + (c.degrees ? " (degrees)" : " (radians)"));
    // A fresh Evaluator per row, so DegreesMode, TraceText and earlier results from one row cannot
    // carry into the next.
    Evaluator ev;
    ev.DegreesMode = c.degrees;
    float v = 0;
    // ASSERT_NO_THROW returns from the whole test body on a throw, so the first throwing row ends
    // the test rather than only that row.
    ASSERT_NO_THROW(v = ev.EvaluateExpr(c.expr));
    EXPECT_EQ(ResultText(v), c.result);
    // TraceText begins with a space, as the log entry test shows, so it is trimmed before
    // comparing.
    EXPECT_EQ(platform::Trim(ev.TraceText), c.trace);
  }
}

// Each failure must throw EvalError whose what() is exactly the description, and the same
// expression through Evaluate must report kError with the same message. Operands are named as
// results are shown: "7\\0.4" is named with ".4", and "3E38" as "3E+38".
TEST(EvaluateExpr, FailuresNameTheirCause) {
  struct FailCase {
    std::string expr;
    std::string description;
  };
  // Ten thousand nested brackets around 1, which must be refused as "Expression too complex".
  const std::string deep = std::string(10000, '(') + "1" + std::string(10000, ')');
  const FailCase cases[] = {
      {"1/0", "Division by zero in 1 / 0"},
      {"0^-1", "Division by zero in 0 ^ -1"},
      {"7\\0.4", "Division by zero in 7 \\ .4"},
      {"7%0", "Division by zero in 7 % 0"},
      {"sqr(-1)", "Invalid argument: sqr(-1) has no finite result"},
      {"ln(0)", "Invalid argument: ln(0) has no finite result"},
      {"log(0)", "Invalid argument: log(0) has no finite result"},
      {"asn(2)", "Invalid argument: asn(2) has no finite result"},
      {"exp(100)", "Overflow: exp(100) lies beyond the range of 32-bit numbers"},
      {"(-8)^(1/3)", "Negative number raised to a non-integer power: -8 ^ .3333333"},
      {"10^39", "Overflow: 10 ^ 39 lies beyond the range of 32-bit numbers"},
      {"3E38*2", "Overflow: 3E+38 * 2 lies beyond the range of 32-bit numbers"},
      {"3E38/.1", "Overflow: 3E+38 / .1 lies beyond the range of 32-bit numbers"},
      {"3E38+3E38", "Overflow: 3E+38 + 3E+38 lies beyond the range of 32-bit numbers"},
      {"-3E38-3E38", "Overflow: -3E+38 - 3E+38 lies beyond the range of 32-bit numbers"},
      {"1e39", "Overflow: the constant '1e39' lies beyond the range of 32-bit numbers"},
      {"(1+2", "Missing ) in '(1+2'"},
      {"1+2)", "Too many )s in '1+2)'"},
      {"2*(3))+1", "Too many )s in '2*(3))+1'"},
      {"sin (90)", "Error evaluating 'sin (90)' as a constant."},
      {"foo(1)", "Error evaluating 'foo(1)' as a constant."},
      {"2 3", "Error evaluating '2 3' as a constant."},
      {"1,5", "Error evaluating '1,5' as a constant."},
      {"1E", "Error evaluating '1E' as a constant."},
      {"1.2.3", "Error evaluating '1.2.3' as a constant."},
      {deep, "Expression too complex"},
      {std::string(10000, '-') + "1", "Expression too complex"},
  };
  for (const FailCase& c : cases) {
    // Only the first 40 characters are traced, so the ten-thousand-character cases keep the
    // failure output short.
    SCOPED_TRACE(c.expr.substr(0, 40));
    Evaluator ev;
    try {
      ev.EvaluateExpr(c.expr);
      // Reached only when EvaluateExpr returned normally, since every case here must fail.
      ADD_FAILURE() << "no error";
    } catch (const EvalError& e) {
      EXPECT_EQ(std::string(e.what()), c.description);
    }
    // The same failure through Evaluate leaves the last result and still
    // appends the line break of the entry.
    EvaluateInput in;
    // Evaluating "42" first puts a known value in LastResult, so the check at the end of the loop
    // shows the failing Evaluate left it alone.
    in.Expression = "42";
    ASSERT_EQ(Evaluate(ev, in).status, EvaluateOutcome::Status::kOk);
    in.Expression = c.expr;
    EvaluateOutcome out = Evaluate(ev, in);
    EXPECT_EQ(out.status, EvaluateOutcome::Status::kError);
    EXPECT_EQ(out.Message, c.description);
    // An error outcome still reports a line break appended to the log while Entry stays empty. The
    // row refusals and the blank expression below append none.
    EXPECT_TRUE(out.LineBreakAppended);
    EXPECT_TRUE(out.Entry.empty());
    EXPECT_EQ(ev.LastResult, 42.0f);
  }
}

// Concatenates n copies of piece. An n of zero or less gives an empty string.
std::string Repeat(const std::string& piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

// Brackets, function calls and signs count towards the nesting limit; the
// number of operators does not, however long the expression.
TEST(EvaluateExpr, LongExpressionsEvaluateAndDeepNestingIsRefused) {
  struct DepthCase {
    std::string expr;
    // A null result means the case must be refused as too complex.
    const char* result;  // nullptr: "Expression too complex"
  };
  // Every kind of nesting is probed at exactly max and max + 1: brackets, leading signs and sqr(
  // calls. The "(-" pairs pass at max / 2 and fail at max / 2 + 1, so the cases count each pair as
  // two levels.
  const int max = kMaxDepth;
  // Long chains of operators only lengthen the expression without deepening it. Repeat("(1*2)+",
  // 9999) + "(1*2)" holds 10000 side-by-side groups of depth one, each worth 2, for 20000.
  const DepthCase cases[] = {
      {"1" + Repeat("+1", 301), "302"},
      {"1" + Repeat("+1", 9999), "10000"},
      {"1" + Repeat("+1", 99999), "100000"},
      {Repeat("-1", 10000), "-10000"},
      {"2" + Repeat("*1", 9999), "2"},
      {"2" + Repeat("^1", 9999), "2"},
      {Repeat("(1*2)+", 9999) + "(1*2)", "20000"},
      {std::string(max, '(') + "1" + Repeat("+1", 9999) + std::string(max, ')'), "10000"},
      {std::string(max, '(') + "2" + std::string(max, ')'), "2"},
      {std::string(max + 1, '(') + "2" + std::string(max + 1, ')'), nullptr},
      {std::string(max, '-') + "2", "2"},
      {std::string(max + 1, '-') + "2", nullptr},
      {Repeat("sqr(", max) + "1" + std::string(max, ')'), "1"},
      {Repeat("sqr(", max + 1) + "1" + std::string(max + 1, ')'), nullptr},
      {Repeat("(-", max / 2) + "1" + std::string(max / 2, ')'), "1"},
      {Repeat("(-", max / 2 + 1) + "1" + std::string(max / 2 + 1, ')'), nullptr},
  };
  for (const DepthCase& c : cases) {
    // The length is traced as well, because many cases share the same first 40 characters.
    SCOPED_TRACE(c.expr.substr(0, 40) + "... (" + std::to_string(c.expr.size()) + " characters)");
    Evaluator ev;
    if (c.result) {
      float v = 0;
      ASSERT_NO_THROW(v = ev.EvaluateExpr(c.expr));
      EXPECT_EQ(ResultText(v), c.result);
    } else {
      try {
        ev.EvaluateExpr(c.expr);
        ADD_FAILURE() << "no error";
      } catch (const EvalError& e) {
        EXPECT_EQ(std::string(e.what()), "Expression too complex");
      }
    }
  }
}

TEST(EvaluateExpr, EveryOperationIsRoundedTo32Bits) {
  Evaluator ev;
  // 16777216 + 1 is not a 32-bit number: the sum rounds back to 16777216.
  EXPECT_EQ(ResultText(ev.EvaluateExpr("16777216+1-16777216")), "0");
  // The expected value rounds 1/3 to a float first and then rounds the product by 3 again. The
  // result must match that step-by-step rounding, not the exact double arithmetic.
  EXPECT_EQ(ev.EvaluateExpr("1/3*3"), static_cast<float>(static_cast<float>(1.0 / 3.0) * 3.0));
}

// Evaluate drops the spaces around the typed expression. A plain expression's entry is the trimmed
// trace, " = ", the result and a line break. ExpressionLength ends at the "=", and ResultStart
// with ResultLength covers the result and its line break.
TEST(Evaluate, LogEntriesWithAndWithoutVariables) {
  Evaluator ev;
  EvaluateInput in;
  in.Expression = " 2*sin(30) ";
  EvaluateOutcome out = Evaluate(ev, in);
  ASSERT_EQ(out.status, EvaluateOutcome::Status::kOk);
  EXPECT_EQ(ev.TraceText, " 2 *sin( 30 )");
  EXPECT_EQ(out.Entry, "2 *sin( 30 ) = 1\n");
  EXPECT_EQ(out.Entry.substr(0, out.ExpressionLength), "2 *sin( 30 ) =");
  EXPECT_EQ(out.Entry.substr(out.ResultStart, out.ResultLength), "1\n");
  EXPECT_EQ(ev.LastResult, 1.0f);

  in.Expression = "PI*2";
  out = Evaluate(ev, in);
  // When a constant such as PI is used, the entry first shows the text as typed, then " = " and a
  // line break, then the substituted trace.
  EXPECT_EQ(out.Entry, "PI*2 = \n3.141592654 * 2 = 6.283185\n");
  EXPECT_EQ(out.Entry.substr(0, out.ExpressionLength), "PI*2 = \n3.141592654 * 2 =");

  in.Rows[0] = {"x", "3"};
  in.Expression = "x^2+1";
  out = Evaluate(ev, in);
  EXPECT_EQ(ev.TraceText, " 3 ^ 2 + 1");
  EXPECT_EQ(out.Entry, "x^2+1 = \n3 ^ 2 + 1 = 10\n");
  EXPECT_EQ(out.Entry.substr(out.ResultStart, out.ResultLength), "10\n");

  // A blank expression gives kEmpty, appends no line break and keeps LastResult from the previous
  // evaluation (10).
  in.Expression = "   ";
  out = Evaluate(ev, in);
  EXPECT_EQ(out.status, EvaluateOutcome::Status::kEmpty);
  EXPECT_FALSE(out.LineBreakAppended);
  EXPECT_EQ(ev.LastResult, 10.0f);
}

// Row names are trimmed and found regardless of case, so " x " is found as "X". Values are
// evaluated in row order, so z = x*2 sees x: 2*pi = 6.283185 and z = 12.56637. A name with an
// empty value defines nothing, so the table holds pi, x and z.
TEST(Evaluate, VariableRows) {
  using Status = EvaluateOutcome::Status;
  Evaluator ev;
  EvaluateInput in;
  in.Expression = "x";
  in.Rows[0] = {" x ", " 2*pi "};
  in.Rows[1] = {"y", ""};
  in.Rows[2] = {"z", "x*2"};
  EvaluateOutcome out = Evaluate(ev, in);
  ASSERT_EQ(out.status, Status::kOk);
  ASSERT_NE(ev.VarTable.Find("X"), nullptr);
  EXPECT_EQ(*ev.VarTable.Find("X"), "6.283185");
  EXPECT_EQ(*ev.VarTable.Find("Z"), "12.56637");
  EXPECT_EQ(ev.VarTable.Find("y"), nullptr);  // a name without a value defines nothing
  EXPECT_EQ(ev.VarTable.Count(), 3u);          // pi, x, z

  // y was never defined, so it fails as an unknown constant, with the same message as an
  // unreadable literal.
  in.Expression = "y+1";
  out = Evaluate(ev, in);
  EXPECT_EQ(out.status, Status::kError);
  EXPECT_EQ(out.Message, "Error evaluating 'y' as a constant.");

  struct RowCase {
    const char* name1;
    const char* name2;
    Status status;
    const char* message;
  };
  // Duplicates are found regardless of case, including against the built-in pi, and the message
  // quotes the later name as typed. A name that reads wholly as a number is refused with
  // kNumericName, which quotes the trimmed text.
  const RowCase rows[] = {
      {"pi", "b", Status::kRowError, "Duplicate variable name: 'pi' is already defined"},
      {"a", "PI", Status::kRowError, "Duplicate variable name: 'PI' is already defined"},
      {"a", "A", Status::kRowError, "Duplicate variable name: 'A' is already defined"},
      {"12", "b", Status::kNumericName, "Variable name must not be fully numeric: 12"},
      {"a", " 1.5E3 ", Status::kNumericName, "Variable name must not be fully numeric: 1.5E3"},
  };
  for (const RowCase& r : rows) {
    SCOPED_TRACE(std::string(r.name1) + "/" + r.name2);
    Evaluator e2;
    // Seeding LastResult with 7 shows that a row refusal neither changes it nor appends a line
    // break.
    e2.LastResult = 7.0f;
    EvaluateInput rin;
    rin.Expression = "1";
    rin.Rows[0] = {r.name1, "1"};
    rin.Rows[1] = {r.name2, "2"};
    EvaluateOutcome o = Evaluate(e2, rin);
    EXPECT_EQ(o.status, r.status);
    EXPECT_EQ(o.Message, r.message);
    EXPECT_FALSE(o.LineBreakAppended);
    EXPECT_EQ(e2.LastResult, 7.0f);
  }

  // An error in a row's expression stops before the log is touched.
  EvaluateInput bad;
  bad.Expression = "1";
  // The row's expression fails with the evaluator's own description, reported as kRowError rather
  // than kError.
  bad.Rows[3] = {"q", "1/0"};
  out = Evaluate(ev, bad);
  EXPECT_EQ(out.status, Status::kRowError);
  EXPECT_EQ(out.Message, "Division by zero in 1 / 0");
  EXPECT_FALSE(out.LineBreakAppended);
}

// PreCalc returns the trimmed expression and puts it first in the history unless it equals the
// newest entry. The history is capped at kHistoryMax by dropping the oldest. After thirty more
// inputs it holds "29" down to "10".
TEST(PreCalc, HistoryKeepsTwentyNewestFirst) {
  std::vector<std::string> history;
  EXPECT_EQ(PreCalc(history, " 2+3 "), "2+3");
  PreCalc(history, "2+3");
  EXPECT_EQ(history, std::vector<std::string>{"2+3"});
  PreCalc(history, "4");
  PreCalc(history, "2+3");  // used before but not last: added again
  EXPECT_EQ(history, (std::vector<std::string>{"2+3", "4", "2+3"}));
  for (int i = 0; i < 30; ++i) PreCalc(history, std::to_string(i));
  ASSERT_EQ(history.size(), kHistoryMax);
  EXPECT_EQ(history.front(), "29");
  EXPECT_EQ(history.back(), "10");
}

// Every shown result evaluates back to a result shown the same way, so
// grabbing a result changes nothing shown.
TEST(ResultText, EvaluatesBackToTheSameText) {
  // The values lie near the ends of the float range (3.4e38, the smallest normal 1.17549435e-38)
  // and on either side of changes in the number of figures shown.
  const double values[] = {1e-05, 123456789, -0.5, 3.4e38, -3.4e38, 1.0 / 3.0, 0.1, 1234567, 12345678,
                           -7.654321e-20, 1e-38, 1.17549435e-38, 9.999999e-5, 0.0001, 2.549510};
  Evaluator ev;
  for (double v : values) {
    const std::string shown = ResultText(static_cast<float>(v));
    SCOPED_TRACE(shown);
    EXPECT_EQ(ResultText(ev.EvaluateExpr(shown)), shown);
  }
  EXPECT_EQ(ResultText(1e-05f), "1E-05");
  EXPECT_EQ(ResultText(123456789.0f), "1.234568E+08");
  EXPECT_EQ(ResultText(-0.5f), "-.5");
  EXPECT_EQ(ResultText(3.4e38f), "3.4E+38");
  // Negative zero shows as "0", without a sign.
  EXPECT_EQ(ResultText(-0.0f), "0");

  // A sweep over the whole range of normal 32-bit numbers, both signs.
  int mismatches = 0;
  // The patterns run from the smallest normal exponent up to, but not including, infinity,
  // stepping 0x12345. That samples about 28,600 patterns, each tried with both signs.
  for (std::uint32_t bits = 0x00800000u; bits < 0x7f800000u; bits += 0x00012345u) {
    for (float sign : {1.0f, -1.0f}) {
      float f;
      // memcpy reads the bit pattern as a float without breaking aliasing rules.
      std::memcpy(&f, &bits, sizeof f);
      const std::string shown = ResultText(sign * f);
      // Only the first four mismatches are reported one by one; the total is checked after the
      // sweep.
      if (ResultText(ev.EvaluateExpr(shown)) != shown && ++mismatches < 5) ADD_FAILURE() << shown;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// ASN of 1 and -1 must equal the same fixed quotient with opposite signs. Inside that range it
// matches std::asin to 1e-15, and at 2 it gives NaN rather than throwing.
TEST(FunctionsOfTheEvaluator, Alog10AndAsn) {
  EXPECT_NEAR(ALOG10(1000.0), 3.0, 1e-15);
  EXPECT_DOUBLE_EQ(ASN(1.0), 282.74333886 / 180.0);
  EXPECT_DOUBLE_EQ(ASN(-1.0), -282.74333886 / 180.0);
  EXPECT_NEAR(ASN(0.5), std::asin(0.5), 1e-15);
  EXPECT_TRUE(std::isnan(ASN(2.0)));
}

}  // namespace
}  // namespace calculators
