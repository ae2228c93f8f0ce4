// Evaluations per second of the calculator's expression evaluator, beside
// muparser on the same expressions: muparser once parsing the text at every
// evaluation, once evaluating its parsed expression again. Before timing,
// every expression must give the same value in both (to 32-bit precision).
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calculators/evaluator.h"

namespace {

struct Expr {
  const char* ours;
  const char* mu;  // the same expression in muparser's function names
};

// From a bare constant to nested functions with variables; no chained
// powers, no sign before a power, only functions both define alike.
constexpr Expr kExprs[] = {
    {"42", "42"},
    {"1+2*3", "1+2*3"},
    {"(1.5+2.5)*(3-1)/4", "(1.5+2.5)*(3-1)/4"},
    {"x*x+2*x+1", "x*x+2*x+1"},
    {"2^10-x^3", "2^10-x^3"},
    {"sqr(x)+sqr(y)", "sqrt(x)+sqrt(y)"},
    {"sin(x)*cos(y)+tan(x/4)", "sin(x)*cos(y)+tan(x/4)"},
    {"exp(x/10)-ln(y)", "exp(x/10)-ln(y)"},
    {"atn(x/y)*2+asn(.5)", "atan(x/y)*2+asin(.5)"},
    {"sqr(exp(ln(x+1))*sin(atn(y)))+(x-y)*(x+y)/3", "sqrt(exp(ln(x+1))*sin(atan(y)))+(x-y)*(x+y)/3"},
};
constexpr double kX = 3.5, kY = 1.25;

calculators::Evaluator MakeOurs() {
  calculators::Evaluator ev;
  ev.DegreesMode = false;  // muparser's trigonometry is in radians
  ev.VarTable.Add("pi", "3.141592654");
  ev.VarTable.Add("x", calculators::ResultText(static_cast<float>(kX)));
  ev.VarTable.Add("y", calculators::ResultText(static_cast<float>(kY)));
  return ev;
}

struct MuParser {
  double x = kX, y = kY;
  mu::Parser p;
  explicit MuParser(const char* expr) {
    p.DefineVar("x", &x);
    p.DefineVar("y", &y);
    p.SetExpr(expr);
  }
};

// Both evaluators must agree before any timing is worth reporting.
bool CheckSameValues() {
  bool ok = true;
  for (const Expr& e : kExprs) {
    calculators::Evaluator ev = MakeOurs();
    const double ours = ev.EvaluateExpr(e.ours);
    MuParser mp(e.mu);
    const double theirs = mp.p.Eval();
    const double tol = 1e-6 * std::max(1.0, std::fabs(theirs));
    std::printf("%-48s ours %-12s muparser %.9g\n", e.ours, calculators::ResultText(static_cast<float>(ours)).c_str(),
                theirs);
    if (!(std::fabs(ours - theirs) <= tol)) {
      std::fprintf(stderr, "different values for %s\n", e.ours);
      ok = false;
    }
  }
  return ok;
}

void BM_Ours(benchmark::State& state) {
  const Expr& e = kExprs[state.range(0)];
  calculators::Evaluator ev = MakeOurs();
  for (auto _ : state) {
    ev.TraceText.clear();
    benchmark::DoNotOptimize(ev.EvaluateExpr(e.ours));
  }
  state.SetLabel(e.ours);
}

void BM_MuParserParseAndEval(benchmark::State& state) {
  const Expr& e = kExprs[state.range(0)];
  MuParser mp(e.mu);
  const std::string text = e.mu;
  for (auto _ : state) {
    mp.p.SetExpr(text);  // drops the parsed form: the next Eval parses again
    benchmark::DoNotOptimize(mp.p.Eval());
  }
  state.SetLabel(e.mu);
}

void BM_MuParserEvalParsed(benchmark::State& state) {
  const Expr& e = kExprs[state.range(0)];
  MuParser mp(e.mu);
  mp.p.Eval();
  for (auto _ : state) benchmark::DoNotOptimize(mp.p.Eval());
  state.SetLabel(e.mu);
}

constexpr int kCount = static_cast<int>(sizeof kExprs / sizeof kExprs[0]);
BENCHMARK(BM_Ours)->DenseRange(0, kCount - 1);
BENCHMARK(BM_MuParserParseAndEval)->DenseRange(0, kCount - 1);
BENCHMARK(BM_MuParserEvalParsed)->DenseRange(0, kCount - 1);

}  // namespace

int main(int argc, char** argv) {
  if (!CheckSameValues()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
