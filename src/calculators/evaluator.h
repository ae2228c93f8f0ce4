#pragma once
// The expression evaluator of the calculator window: a recursive evaluation
// of arithmetic expressions in 32-bit floats with a readable trace, the
// variable table built from the window's five variable rows, the text of a
// result-log entry and the history of expressions. Headless: the window reads
// its controls into these values and shows what they return.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calculators {

// An error of the evaluation. Its description is what the window shows.
class EvalError : public std::runtime_error {
 public:
  explicit EvalError(const std::string& description) : std::runtime_error(description) {}
};

// Variable values as texts, keyed by name; keys compare without regard to
// case ("PI", "Pi" and "pi" are one key).
class VariableTable {
 public:
  // Adds a value; false (and nothing added) when the name is already there.
  bool Add(const std::string& name, const std::string& value);
  // The value text of a name, or nullptr.
  const std::string* Find(std::string_view name) const;
  std::size_t Count() const { return items_.size(); }
  void Clear() { items_.clear(); }

 private:
  std::vector<std::pair<std::string, std::string>> items_;
};

// Base-10 logarithm ln(x) / ln(10), and the arcsine in radians with the
// quarter turn for 1 and -1; both in 64-bit floats (NaN or an infinity for an
// argument outside their domain).
double ALOG10(double x);
double ASN(double x);

// The general text form of a result: up to seven significant digits, no
// trailing zeros, "." as the decimal point whatever the locale, no 0 before
// the point of a value between -1 and 1, and an exponent ("1E-05",
// "3.4E+38") for small and large magnitudes. The text evaluates back to the
// same number.
std::string ResultText(float v);

// Whether a text is a constant the evaluator takes (the whole text one
// number), and its value rounded to 32 bits; throws EvalError when the
// text is not a number or lies beyond the 32-bit range.
float ConstantValue(const std::string& text);

// The deepest nesting of brackets, function calls and signs EvaluateExpr
// follows before it gives up with "Expression too complex". The number of
// operators does not count: a sum of any length evaluates.
constexpr int kMaxDepth = 300;

// The evaluation state of the calculator window and its recursive evaluation.
class Evaluator {
 public:
  VariableTable VarTable;
  bool DegreesMode = true;
  std::string TraceText;
  bool VariableUsed = false;
  float LastResult = 0.0f;

  // Evaluates an expression; appends to TraceText, may set VariableUsed.
  // Throws EvalError with the description of any failure.
  float EvaluateExpr(std::string_view text);

 private:
  float Eval(std::string_view text, int depth);
  float Operand(std::string_view text, int depth);
  float CallFunction(const std::string& name, float x);
};

// One variable row of the window (name and value boxes).
struct VariableRow {
  std::string Name;
  std::string Value;
  bool operator==(const VariableRow&) const = default;
};

constexpr int kVariableRows = 5;

struct EvaluateInput {
  bool Degrees = true;
  std::array<VariableRow, kVariableRows> Rows;
  std::string Expression;
};

// What the window does with the result log after Evaluate.
struct EvaluateOutcome {
  enum class Status {
    kEmpty,        // empty expression: beep, nothing else
    kNumericName,  // a fully numeric variable name: Message shown, no beep
    kRowError,     // an error while building the variable table: beep and Message
    kError,        // an error of the expression: line break appended, beep and Message
    kOk,           // line break and Entry appended, LastResult set
  };
  Status status = Status::kEmpty;
  std::string Message;
  // Whether a line break was appended to the log before the entry (also
  // when the expression then failed).
  bool LineBreakAppended = false;
  // The entry after that line break: the echo line when a variable was used,
  // the trace, " = ", the result text and a line break.
  std::string Entry;
  // Within Entry: the expression part [0, ExpressionLength) is shown blue and
  // bold, the result with its line break [ResultStart, ResultStart +
  // ResultLength) light red and bold.
  std::size_t ExpressionLength = 0;
  std::size_t ResultStart = 0;
  std::size_t ResultLength = 0;
};

// Builds the variable table from the rows, evaluates the expression and
// returns the log entry; sets LastResult only on success.
EvaluateOutcome Evaluate(Evaluator& ev, const EvaluateInput& in);

constexpr std::size_t kHistoryMax = 20;

// Puts the current expression (trimmed) at the top of the history, newest
// first, at most 20 items; nothing changes when it already is the first
// item. Returns the trimmed expression.
std::string PreCalc(std::vector<std::string>& history, std::string_view current);

}  // namespace calculators
