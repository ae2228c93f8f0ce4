#include "platform/common_routines.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/message_sink.h"

namespace platform {

namespace {
// Whether a number text (one that IsNumber accepts) fits in a double: a text
// such as "1E+999999" is a number in form but would read as 0.
bool FiniteNumber(std::string text) {
  for (char& c : text)
    if (c == 'd' || c == 'D') c = 'E';
  return std::isfinite(std::strtod(text.c_str(), nullptr));
}
}  // namespace

NumericCheck CheckNumeric(std::string& Text) {
  Int16 ErrFlag = 0;
  if (platform::Trim(Text).empty()) Text.assign(1, '0');
  if (Text.find(',') != std::string::npos) ErrFlag = 1;
  // Commas count as thousands separators for the number test ("1,000" is a
  // number); the box was refused above whatever the test says.
  std::string plain = Text;
  std::erase(plain, ',');
  const bool numeric = platform::IsNumber(plain) && FiniteNumber(plain);
  if (!numeric) ErrFlag = 1;
  return {ErrFlag, numeric};
}

double MmHgToKPa(double x) { return x / 7.5; }
double KPaToMmHg(double x) { return x * 7.5; }
double FtoC(double x) { return (x - 32) / 1.8; }
double CtoF(double x) { return x * 1.8 + 32; }
double PsigToBarg(double x) { return x / 14.5038; }
double BargToPsig(double x) { return x * 14.5038; }
double PsiaToBara(double x) { return x / 14.5038; }
double BaraToPsia(double x) { return x * 14.5038; }
double LbToKg(double x) { return x / 2.2046; }
double KgToLb(double x) { return x * 2.2046; }
double FoulingToMetric(double x) { return x / 4.882428; }
double FoulingToStandard(double x) { return x * 4.882428; }

double LinInterp(double x1, double y1, double x2, double y2, double x) {
  const double s = (y1 - y2) / (x1 - x2);
  const double b = y1 - x1 * s;
  return b + x * s;
}

double LogLogInterp(double x1, double y1, double x2, double y2, double x) {
  const double s = (std::log(y1) - std::log(y2)) / (std::log(x1) - std::log(x2));
  const double b = std::log(y1) - std::log(x1) * s;
  return std::exp(b + std::log(x) * s);
}

double MaxOf(double a, double b, std::optional<double> c, std::optional<double> d,
             std::optional<double> e, std::optional<double> f, std::optional<double> g,
             std::optional<double> h, std::optional<double> i, std::optional<double> j) {
  double r = b;
  if (a > r) r = a;
  for (const auto& v : {c, d, e, f, g, h, i, j})
    if (v && *v > r) r = *v;
  return r;
}

double MinOf(double a, double b, std::optional<double> c, std::optional<double> d,
             std::optional<double> e, std::optional<double> f, std::optional<double> g,
             std::optional<double> h, std::optional<double> i, std::optional<double> j) {
  double r = b;
  if (a < r) r = a;
  for (const auto& v : {c, d, e, f, g, h, i, j})
    if (v && *v < r) r = *v;
  return r;
}

double Log10(double x) { return std::log(x) / std::log(10.0); }

void PolarFromPoints(double x1, double y1, double x2, double y2, double& Dist, double& AngleDeg) {
  // 180 divided by the 32-bit value of pi, so that directions match the
  // drawings made with it.
  constexpr double kDegPerRad = 57.29577791868205;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  Dist = std::sqrt(dy * dy + dx * dx);
  if (std::fabs(dx) > 0.000001) {
    AngleDeg = std::atan(dy / dx) * kDegPerRad;
    if (dx < 0) AngleDeg += 180;
    if (AngleDeg < 0) AngleDeg += 360;
  } else {
    AngleDeg = 90;
    if (dy < 0) AngleDeg = 270;
    if (std::fabs(dy) < 0.000001) AngleDeg = 0;
  }
}

void Pause(double Seconds) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto wait = std::chrono::duration<double>(Seconds);
  for (;;) {
    platform::ProcessEvents();
    const auto elapsed = Clock::now() - start;
    if (elapsed >= wait) break;
    // Sleep a little between rounds instead of spinning; short enough that
    // the windows stay responsive.
    const auto left = std::chrono::duration_cast<Clock::duration>(wait - elapsed);
    std::this_thread::sleep_for(std::min<Clock::duration>(left, std::chrono::milliseconds(10)));
  }
}

}  // namespace platform
