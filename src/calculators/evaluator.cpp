/*
 * Evaluates calculator expressions in 32-bit floats while building a readable trace. Eval scans a
 * text for binary operators outside brackets and combines the operands with a precedence stack.
 * Operand handles brackets, signs, function calls, variables and constants, and it recurses back
 * into Eval one depth level deeper. Combine with Store, and CallFunction, turn NaN, division by
 * zero and values beyond the float range into EvalError. Evaluate rebuilds the variable table from
 * the window's rows, clears the trace, evaluates the expression and lays out the log entry, while
 * PreCalc keeps the expression history.
 */
#include "calculators/evaluator.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/numbers.h"

namespace calculators {

namespace {

// Used for the degree conversions of the trigonometric functions; it matches the text that
// Evaluate stores for the variable pi.
constexpr double kPi = 3.141592654;
constexpr double kQuarterTurn = 282.74333886 / 180.0;

// Lower-cases ASCII letters only, whatever the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Trims blanks without copying: a pasted expression can be long, and every
// level of the recursion looks at a part of it.
std::string_view TrimView(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

int Precedence(char c) {
  switch (c) {
    case '^': return 9;
    case '*':
    case '/': return 8;
    case '\\': return 6;
    case '%': return 5;
    case '+':
    case '-': return 4;
    default: return 0;
  }
}

// The text of a failed operation for its message: 1 / 0 gives "1 / 0".
std::string Operation(float l, char op, float r) {
  return ResultText(l) + " " + op + " " + ResultText(r);
}

[[noreturn]] void Overflow(const std::string& what) {
  throw EvalError("Overflow: " + what + " lies beyond the range of 32-bit numbers");
}

// The result of one operation rounded to 32 bits; beyond the range is an
// overflow. The description of the operation is built only for an error:
// a long sum combines thousands of terms.
float Store(double d, float l, char op, float r) {
  // A NaN double is refused as invalid. A finite double that rounds to a float infinity, such as
  // 3E38 * 10, is an overflow.
  if (std::isnan(d)) throw EvalError("Invalid operation: " + Operation(l, op, r) + " has no numeric result");
  float f = platform::F32(d);
  if (!std::isfinite(f)) Overflow(Operation(l, op, r));
  return f;
}

float Combine(float l, char op, float r) {
  double a = l, b = r;
  switch (op) {
    case '^':
      // 0 ^ -1 would divide by zero. A negative base takes only whole exponents, so -8 ^ 2 works
      // but -8 ^ 0.5 is refused.
      if (a == 0.0 && b < 0.0) throw EvalError("Division by zero in " + Operation(l, op, r));
      if (a < 0.0 && b != std::trunc(b))
        throw EvalError("Negative number raised to a non-integer power: " + Operation(l, op, r));
      return Store(std::pow(a, b), l, op, r);
    case '*': return Store(a * b, l, op, r);
    case '/':
      if (b == 0.0) throw EvalError("Division by zero in " + Operation(l, op, r));
      return Store(a / b, l, op, r);
    case '+': return Store(a + b, l, op, r);
    case '-': return Store(a - b, l, op, r);
    case '\\':
    case '%': {
      // Both operands are first rounded to whole numbers, halves to even.
      double ia = platform::RoundHalfEven(a), ib = platform::RoundHalfEven(b);
      if (ib == 0.0) throw EvalError("Division by zero in " + Operation(l, op, r));
      return Store(op == '\\' ? std::trunc(ia / ib) : std::fmod(ia, ib), l, op, r);
    }
    default: break;
  }
  throw EvalError(std::string("Unknown operator ") + op);
}

}  // namespace

// Keeps the first value of a name. Evaluate turns a false return into the duplicate-name error.
bool VariableTable::Add(const std::string& name, const std::string& value) {
  if (Find(name)) return false;
  items_.emplace_back(name, value);
  return true;
}

// Searches in insertion order. The returned pointer points into the vector, so a later Add or
// Clear can invalidate it.
const std::string* VariableTable::Find(std::string_view name) const {
  for (const auto& item : items_)
    if (SameNoCase(item.first, name)) return &item.second;
  return nullptr;
}

double ALOG10(double x) { return std::log(x) / std::log(10.0); }

double ASN(double x) {
  // The general formula divides by sqrt(1 - x*x), which is 0 at 1 and -1, so those two return the
  // fixed quarter turn instead.
  if (std::fabs(x) == 1.0) return x > 0 ? kQuarterTurn : -kQuarterTurn;
  return std::atan(x / std::sqrt(1.0 - x * x));
}

std::string ResultText(float v) {
  // Also catches -0, which compares equal to 0.
  if (v == 0.0f) return "0";
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
  char buf[40];
  // Seven significant digits in general form: 1/3 gives 0.3333333, which becomes .3333333 below.
  // 1E-5 gives 1e-05, which is upper-cased to 1E-05.
  auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::general, 7);
  std::string s(buf, res.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}

float ConstantValue(const std::string& text) {
  // IsNumber checks the form first. The loop then drops blanks and every +, and maps d, D and e to
  // E, since from_chars takes neither a leading + nor D.
  if (!platform::IsNumber(text)) throw EvalError("Error evaluating '" + text + "' as a constant.");
  // The conversion reads "." as the decimal point whatever the locale.
  std::string num;
  bool negative_exponent = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '+') continue;
    if (c == 'd' || c == 'D' || c == 'e') c = 'E';
    // A minus right after E marks a negative exponent, so 1E-400, beyond the double range, reads
    // as 0 while 1E+400 is an overflow.
    if (c == '-' && !num.empty() && num.back() == 'E') negative_exponent = true;
    num += c;
  }
  double d = 0.0;
  auto res = std::from_chars(num.data(), num.data() + num.size(), d, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    if (negative_exponent) return 0.0f;  // below the smallest number: 0
    Overflow("the constant '" + text + "'");
  }
  if (res.ec != std::errc() || res.ptr != num.data() + num.size())
    throw EvalError("Error evaluating '" + text + "' as a constant.");
  // A double beyond the float range, such as 1E+39, is an overflow rather than Inf.
  float f = platform::F32(d);
  if (!std::isfinite(f)) Overflow("the constant '" + text + "'");
  return f;
}

// TraceText keeps growing across calls; Evaluate clears it before the main expression.
float Evaluator::EvaluateExpr(std::string_view text) { return Eval(text, 0); }

float Evaluator::Eval(std::string_view raw, int depth) {
  // Each bracket, sign or function call adds one level, so 301 nested brackets are refused.
  if (depth > kMaxDepth) throw EvalError("Expression too complex");
  const std::string_view text = TrimView(raw);
  // An empty part, such as the inside of "()", counts as 0.
  if (text.empty()) return 0.0f;

  // Find the binary operators at parenthesis depth 0. A sign where an operand
  // is expected is unary, and the sign of an exponent ("1E-05") belongs to
  // its number; neither splits the text.
  enum class Num { kNone, kMantissa, kAfterExponent };
  int parens = 0;
  bool operand_expected = true;
  std::vector<std::size_t> ops;
  Num num = Num::kNone;
  int digits = 0, points = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') {
      num = Num::kNone;
      continue;
    }
    if (c == '(') {
      ++parens;
      operand_expected = true;
      num = Num::kNone;
      continue;
    }
    if (c == ')') {
      if (--parens < 0) throw EvalError("Too many )s in '" + std::string(text) + "'");
      operand_expected = false;
      num = Num::kNone;
      continue;
    }
    // Inside brackets characters are not classified; they only mark that an operand has been seen.
    if (parens > 0) {
      operand_expected = false;
      continue;
    }
    // In 1E-05 the minus follows an E that came after digits, so it is skipped instead of
    // splitting the text into 1E and 05.
    if (num == Num::kAfterExponent && (c == '+' || c == '-')) {
      num = Num::kNone;
      operand_expected = false;
      continue;
    }
    if (Precedence(c)) {
      // A + or - where an operand is expected is a sign and is not recorded, so in 2*-3 only *
      // splits the text.
      const bool sign = (c == '+' || c == '-') && operand_expected;
      if (!sign) ops.push_back(i);
      operand_expected = true;
      num = Num::kNone;
      continue;
    }
    if (operand_expected && (IsDigit(c) || c == '.')) {
      num = Num::kMantissa;
      digits = IsDigit(c) ? 1 : 0;
      points = c == '.' ? 1 : 0;
    } else if (num == Num::kMantissa && IsDigit(c)) {
      ++digits;
    } else if (num == Num::kMantissa && c == '.' && points == 0) {
      ++points;
    } else if (num == Num::kMantissa && (c == 'E' || c == 'e') && digits > 0) {
      num = Num::kAfterExponent;
    } else {
      num = Num::kNone;
    }
    operand_expected = false;
  }
  if (parens != 0) throw EvalError("Missing ) in '" + std::string(text) + "'");
  // Without a top-level operator the whole text is one operand.
  if (ops.empty()) return Operand(text, depth);

  // Operands and operators from left to right. An operator waits until the
  // next one binds no tighter; then it combines, so that the loosest
  // operator is applied last and equal operators group from the left, "^"
  // included: 8/4/2 is 1, 2^3^2 is 64. This loop, not a recursion, walks a
  // long sum, so only brackets, signs and function calls count as depth.
  std::vector<float> values;
  std::vector<char> waiting;
  auto reduce = [&] {
    const float r = values.back();
    values.pop_back();
    values.back() = Combine(values.back(), waiting.back(), r);
    waiting.pop_back();
  };
  auto operand = [&](std::size_t from, std::size_t to) {
    const std::string_view part = TrimView(text.substr(from, to - from));
    // A missing operand counts as 0, so "2+" evaluates to 2.
    values.push_back(part.empty() ? 0.0f : Operand(part, depth));
  };
  operand(0, ops.front());
  for (std::size_t k = 0; k < ops.size(); ++k) {
    const char op = text[ops[k]];
    while (!waiting.empty() && Precedence(waiting.back()) >= Precedence(op)) reduce();
    TraceText += ' ';
    TraceText += op;
    waiting.push_back(op);
    operand(ops[k] + 1, k + 1 < ops.size() ? ops[k + 1] : text.size());
  }
  while (!waiting.empty()) reduce();
  return values.front();
}

// An operand: a text without a binary operator outside brackets, trimmed and
// not empty.
float Evaluator::Operand(std::string_view text, int depth) {
  // Only a text that opens and closes with a bracket gets here as a group; (1)+(2) is split at its
  // + first.
  if (text.front() == '(' && text.back() == ')') {
    TraceText += " (";
    const float v = Eval(text.substr(1, text.size() - 2), depth + 1);
    TraceText += " )";
    return v;
  }
  // The whole rest is negated, so -2^2 is -(2^2), which is -4.
  if (text.front() == '-') {
    TraceText += " -";
    return -Eval(text.substr(1), depth + 1);
  }
  if (text.front() == '+') {
    TraceText += " +";
    return Eval(text.substr(1), depth + 1);
  }
  // The name is the lower-cased text up to and including the first bracket, at most five
  // characters: SQR(16) gives "sqr(" and 4. The shortest call, such as ln(1), is five characters
  // long.
  if (text.back() == ')' && text.size() >= 5) {
    const std::size_t open = text.find('(');
    std::string name;
    for (std::size_t i = 0; i <= open && i < 5; ++i) name += Lower(text[i]);
    static constexpr std::string_view kNames[] = {"sin(", "cos(", "tan(", "sqr(", "exp(",
                                                  "ln(",  "log(", "asn(", "atn("};
    for (std::string_view known : kNames) {
      if (name != known) continue;
      TraceText += name;
      // The argument is the text between the first ( and the last ).
      const float x = Eval(text.substr(open + 1, text.size() - open - 2), depth + 1);
      const float v = CallFunction(name, x);
      TraceText += " )";
      return v;
    }
  }
  const std::string operand(text);
  // The stored text is read as a constant, and the trace shows that value rather than the name.
  if (const std::string* value = VarTable.Find(operand)) {
    const std::string shown = platform::Trim(*value);
    TraceText += ' ';
    TraceText += shown;
    const float v = ConstantValue(shown);
    // Makes Evaluate add the echo line with the expression as typed.
    VariableUsed = true;
    return v;
  }
  // Anything else must be a number; an unknown name fails here with the constant error.
  const float v = ConstantValue(operand);
  TraceText += ' ';
  TraceText += operand;
  return v;
}

float Evaluator::CallFunction(const std::string& name, float x) {
  const double a = x;
  // In degrees mode sin, cos and tan take degrees, and asn and atn return degrees. sqr, exp, ln
  // and log are unaffected.
  const double angle = DegreesMode ? a * kPi / 180.0 : a;
  const double to_degrees = DegreesMode ? 180.0 / kPi : 1.0;
  double d = 0.0;
  if (name == "sin(") d = std::sin(angle);
  else if (name == "cos(") d = std::cos(angle);
  else if (name == "tan(") d = std::tan(angle);
  else if (name == "sqr(") d = std::sqrt(a);
  else if (name == "exp(") d = std::exp(a);
  else if (name == "ln(") d = std::log(a);
  else if (name == "log(") d = ALOG10(a);
  else if (name == "asn(") d = ASN(a) * to_degrees;
  else if (name == "atn(") d = std::atan(a) * to_degrees;
  auto call = [&] { return name + ResultText(x) + ")"; };
  // ln(0) and sqr(-1) give no finite double and are refused as invalid arguments.
  if (!std::isfinite(d)) throw EvalError("Invalid argument: " + call() + " has no finite result");
  float f = platform::F32(d);
  // exp(100) is finite as a double but beyond the float range, so it is an overflow.
  if (!std::isfinite(f)) Overflow(call());
  return f;
}

EvaluateOutcome Evaluate(Evaluator& ev, const EvaluateInput& in) {
  using Status = EvaluateOutcome::Status;
  EvaluateOutcome out;
  ev.DegreesMode = in.Degrees;
  ev.VariableUsed = false;
  const std::string expr = platform::Trim(in.Expression);
  if (expr.empty()) return out;

  try {
    // The table is rebuilt on each call, pi first and then the rows in order. A row value can
    // therefore use pi and the rows above it.
    ev.VarTable.Clear();
    ev.VarTable.Add("pi", "3.141592654");
    for (const VariableRow& row : in.Rows) {
      const std::string name = platform::Trim(row.Name);
      // A numeric name stops the build at once with kNumericName instead of an exception.
      if (platform::IsNumber(name)) {
        out.status = Status::kNumericName;
        out.Message = "Variable name must not be fully numeric: " + name;
        return out;
      }
      if (name.empty()) continue;
      std::string value = platform::Trim(row.Value);
      // A value that is not a number is an expression of pi and the rows above.
      if (!value.empty() && !platform::IsNumber(value)) value = ResultText(ev.EvaluateExpr(value));
      if (value.empty()) continue;
      // A repeated name in any case is an error, and so is a row named pi.
      if (!ev.VarTable.Add(name, value))
        throw EvalError("Duplicate variable name: '" + name + "' is already defined");
    }
  } catch (const EvalError& e) {
    out.status = Status::kRowError;
    out.Message = e.what();
    return out;
  }

  // Drops the trace left by evaluating the rows, so only the main expression appears in the entry.
  ev.TraceText.clear();
  // Set before evaluating, because the window appends the line break even when the expression
  // fails.
  out.LineBreakAppended = true;
  float result = 0.0f;
  try {
    result = ev.EvaluateExpr(expr);
  } catch (const EvalError& e) {
    out.status = Status::kError;
    out.Message = e.what();
    return out;
  }
  ev.LastResult = result;
  // With a row x = 2, the expression "x*3" gives the echo "x*3 = " and then the line "2 * 3 = 6".
  if (ev.VariableUsed) out.Entry = expr + " = \n";
  out.Entry += platform::Trim(ev.TraceText) + " = ";
  out.ResultStart = out.Entry.size();
  out.Entry += ResultText(result) + "\n";
  out.ResultLength = out.Entry.size() - out.ResultStart;
  // The expression part ends with the last "=", before the blank that
  // separates it from the result.
  out.ExpressionLength = out.Entry.rfind('=', out.ResultStart) + 1;
  out.status = Status::kOk;
  return out;
}

std::string PreCalc(std::vector<std::string>& history, std::string_view current) {
  std::string expr = platform::Trim(current);
  // Only a repeat of the newest item is skipped; an older equal item stays. Past 20 items, the
  // oldest are dropped.
  if (history.empty() || history.front() != expr) {
    history.insert(history.begin(), expr);
    if (history.size() > kHistoryMax) history.resize(kHistoryMax);
  }
  return expr;
}

}  // namespace calculators
