#include "properties/steam_states.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace properties {

using platform::F32;

namespace {

// Limits of the second property over the whole table, -125 F to 2000 F.
constexpr double kMinTemp = -125;
constexpr double kMinEnthalpy = -210.34, kMaxEnthalpy = 1858.99;
constexpr double kMinEntropy = -0.4538, kMaxEntropy = 4.07026;

// Absolute temperatures (deg R) of the extrapolation above the last grid
// temperature: 1600 F and 2000 F.
constexpr double kTR0 = 2059.7;
constexpr double kTRMax = 2459.7;

// Columns of a row.
constexpr int kTs = 2, kVg = 3, kHf = 4, kSf = 5, kHg = 6, kSg = 7;

// A state that failed: the property it was given, and the status and
// message of the failure.
SteamState Failed(SteamState given, SteamStatus status, SteamMessage message) {
  given.Status = status;
  given.Message = message;
  return given;
}

// The state for a row whose pressure lies beyond the table or between rows
// that do not ascend.
SteamState RowFailed(const SteamPressureRow& Row, SteamState given, SteamStatus status) {
  return Failed(given, status, Row.Message());
}

// Grid temperature m in deg F.
double Tg(int m) { return 10.0 * SteamTempGrid(m); }

// Enthalpy at mid (deg R) above the state htop at 1600 F: a fitted mean heat
// capacity integrated from 1600 F, with its small correction terms.
double ExtrapolatedEnthalpy(double htop, double mid) {
  const double tf = mid - 459.7;
  return htop + 0.44586 * (mid - kTR0) - (3.4943E-05 / 2) * (mid * mid - kTR0 * kTR0) +
         (6.3889E-08 / 3) * (mid * mid * mid - kTR0 * kTR0 * kTR0) + 0.29 - 0.25 * (tf - 1600) / 360;
}

double ExtrapolatedEntropy(double stop, double cm, double mid) {
  const double tf = mid - 459.7;
  return stop + cm * std::log(mid / kTR0) + 0.0015 - 0.0008 * tf / 480;
}

// The integer powers of a float-valued x that the volume equation takes, as
// products. x * x is exact (a float has 24 significant bits), so x^3 and x^4
// carry one rounding, x^12 seven units of the last place at most, x^13
// eight and x^24 fifteen. `normal` is false where x^24 (and so possibly a
// lower power) leaves the normal range of a double, where those bounds do
// not hold.
struct Powers {
  explicit Powers(double x) {
    const double x2 = x * x;
    x3 = x2 * x;
    x4 = x2 * x2;
    const double x6 = x3 * x3;
    x12 = x6 * x6;
    x13 = x12 * x;
    x24 = x12 * x12;
    normal = std::isnormal(x24);
  }
  double x3, x4, x12, x13, x24;
  bool normal;
};

// std::pow is within a unit in the last place of the true power, and the
// products above within fifteen, so a term built from either differs by far
// less than 2^-40 of its size (plus of `spread`, the size of a part of it
// that cancels). Where every value in that band around y rounds to the same
// float, that float is the one the form with std::pow gives: it goes into
// `out` and the result is true. Otherwise (about one case in 2^16) the
// caller takes the form with std::pow.
bool RoundsToOneFloat(double y, double spread, double& out) {
  const double band = (std::fabs(y) + spread) * 0x1p-40;
  const float f = F32(y);
  if (F32(y - band) != f || F32(y + band) != f || !std::isfinite(f)) return false;
  out = f;
  return true;
}

// The top grid point the downward searches start from must hold data; a
// table that lacks it cannot answer above its last saturated point.
bool TopGridHasData(const SteamPressureRow& Row, int nc) {
  return nc >= 9 && Row(nc - 1) > 0.0f && Row(nc) > 0.0f;
}

}  // namespace

SteamStateLimits SteamLimits() {
  SteamStateLimits limits{kMinTemp, 0, kMinEnthalpy, kMaxEnthalpy, kMinEntropy, kMaxEntropy};
  const int nc = SteamColCount;
  // The last grid temperature, as SteamPropsPT finds it.
  const int k = nc == kSteamMaxCols ? kSteamGridTemps : platform::ToInt16((nc - 7) / 2.0);
  if (k >= 1) limits.MaxTemp = Tg(k);
  return limits;
}

SteamState SteamPropsPT(const SteamPressureRow& Row, const float& T, SteamVolume volume) {
  const float p = Row.P();
  const float t = T;
  SteamState st;
  st.T = t;
  if (const SteamStatus status = Row.Check(); status != SteamStatus::kOk)
    return RowFailed(Row, st, status);

  const int nc = SteamColCount;
  // The last grid temperature, 34 in a full row.
  const int k = nc == kSteamMaxCols ? kSteamGridTemps : platform::ToInt16((nc - 7) / 2.0);
  if (!(t == 0.0f || (k >= 1 && t >= kMinTemp && t <= Tg(k))))
    return Failed(st, SteamStatus::kBeyondLimits, {SteamNote::kTemperatureBeyond, t});

  const float ts = Row(kTs);
  if (t == 0.0f || double(t) + 0.01 < ts) {
    // Dry saturated steam, asked for (T = 0) or substituted for a wet input.
    if (t != 0.0f) st.Message = {SteamNote::kWetInput, t};
    st.T = ts;
    st.h = Row(kHg);
    st.s = Row(kSg);
    st.v = Row(kVg);
    return st;
  }

  const float hg = Row(kHg), sg = Row(kSg);
  if (t >= ts && t < 120) {
    // Between saturation and the first grid temperature.
    const float f = F32((double(t) - ts) / (120 - double(ts)));
    st.h = F32(hg + double(f) * (double(Row(8)) - hg));
    st.s = F32(sg + double(f) * (double(Row(9)) - sg));
  } else {
    // Walk up the grid from the saturated state to the points around T:
    // the upper point is the first grid point with data above T, the lower
    // the one with data before it.
    double tlo = ts, hlo = hg, slo = sg;
    double tup = Tg(k), hup = Row(nc - 1), sup = Row(nc);
    if (nc == kSteamMaxCols && Row.GridRises()) {
      // The points with data are those from the first with data up, and the
      // grid temperatures ascend: the first above T is found by bisection.
      int below = 0, above = kSteamGridTemps + 1;
      while (above - below > 1) {
        const int mid = (below + above) / 2;
        (t < Tg(mid) ? above : below) = mid;
      }
      const int data = Row.FirstGridWithData();
      const int up = std::max(data, above);
      if (up <= kSteamGridTemps) tup = Tg(up), hup = Row(6 + 2 * up), sup = Row(7 + 2 * up);
      if (up - 1 >= data) tlo = Tg(up - 1), hlo = Row(4 + 2 * up), slo = Row(5 + 2 * up);
    } else {
      for (int m = 1; m <= kSteamGridTemps; ++m) {
        const int j = 8 + 2 * (m - 1);
        if (j > nc) break;
        if (Row(j) <= 0.0f) continue;
        if (t < Tg(m)) {
          tup = Tg(m), hup = Row(j), sup = Row(j + 1);
          break;
        }
        tlo = Tg(m), hlo = Row(j), slo = Row(j + 1);
      }
    }
    const float f = (tlo == tup) ? 0.0f : F32((t - tlo) / (tup - tlo));
    st.h = F32(hlo + f * (hup - hlo));
    st.s = F32(slo + f * (sup - slo));
  }
  if (volume == SteamVolume::kWanted) st.v = KeenanKeyesVolume(p, t, Row(kVg), ts);
  return st;
}

SteamState SteamPropsPH(const SteamPressureRow& Row, const float& h, SteamVolume volume) {
  const float p = Row.P();
  const float hh = h;
  SteamState st;
  st.h = hh;
  if (const SteamStatus status = Row.Check(); status != SteamStatus::kOk)
    return RowFailed(Row, st, status);
  float &T = st.T, &s = st.s, &v = st.v, &Wet = st.Wet;
  if (!(hh >= kMinEnthalpy && hh <= kMaxEnthalpy)) {
    return Failed(st, SteamStatus::kBeyondLimits, {SteamNote::kEnthalpyBeyond, hh});
  }

  const int nc = SteamColCount;
  const double ts = Row(kTs), hf = Row(kHf), sf = Row(kSf), hg = Row(kHg), sg = Row(kSg);
  if (hh <= Row(kHg)) {
    // Wet steam.
    const float x = F32((hh - hf) / (hg - hf));
    Wet = F32((1 - double(x)) * 100);
    T = Row(kTs);
    s = F32(sf + x * (sg - sf));
    v = F32(x * double(Row(kVg)));
    return st;
  }

  float tt;  // the temperature found, kept in T only at the end
  if (hh < Row(8)) {
    // Between saturation and the first grid temperature.
    const float f = F32((hh - hg) / (double(Row(8)) - hg));
    tt = F32(ts + f * (Tg(1) - ts));
    s = F32(sg + f * (double(Row(9)) - sg));
    T = tt;
    Wet = 0;
  } else {
    if (!TopGridHasData(Row, nc)) {
      return Failed(st, SteamStatus::kBeyondLimits, {SteamNote::kEnthalpyBeyond, hh});
    }
    // Search the grid downwards from the last grid temperature; above it the
    // search stops there and the extrapolation below takes over.
    const double hs = (hh > Row(nc - 1)) ? double(Row(nc - 1)) : double(hh);
    tt = T;
    // The search stops at the first grid point from the top that has no data
    // or an enthalpy at or below hs. Where the grid enthalpies are zeros and
    // then rising, those points are the ones up to some m: bisect for it and
    // start the search there (m = 0: none, the search does not run).
    int jtop = nc - 1;
    if (nc == kSteamMaxCols && Row.GridRises()) {
      auto stops = [&](int m) {
        const float hm = Row(6 + 2 * m);
        return hm == 0.0f || hs >= hm;
      };
      int below = 0, above = kSteamGridTemps + 1;  // stops at `below`, not at `above`
      while (above - below > 1) {
        const int mid = (below + above) / 2;
        (stops(mid) ? below : above) = mid;
      }
      jtop = 6 + 2 * below;
    }
    for (int j = jtop; j >= 8; j -= 2) {
      const int m = (j - 6) / 2;
      if (Row(j) == 0.0f) {
        // Grid point m is not superheated: between saturation and m + 1.
        const float f = F32((hs - hg) / (double(Row(j + 2)) - hg));
        tt = F32(ts + f * (Tg(m + 1) - ts));
        s = F32(sg + f * (double(Row(j + 3)) - sg));
        break;
      }
      if (hs > Row(j)) {
        // Between grid points m and m + 1, measured from the upper one.
        const float f = F32((double(Row(j + 2)) - hs) / (double(Row(j + 2)) - Row(j)));
        tt = F32(Tg(m + 1) - f * (Tg(m + 1) - Tg(m)));
        s = F32(double(Row(j + 3)) - f * (double(Row(j + 3)) - Row(j + 1)));
        break;
      }
      if (hs == Row(j)) {
        tt = F32(Tg(m));
        s = Row(j + 1);
        break;
      }
    }
    T = tt;
    Wet = 0;

    if (hh > Row(nc - 1)) {
      // Above the last grid temperature: bisect on the absolute temperature
      // between 1600 F and 2000 F. The first pass keeps hi at 2000 F.
      const double htop = Row(nc - 1);
      const double stop = s;
      double lo = kTR0, hi = kTRMax, mid = kTRMax;
      float hcalc = hh;
      for (;;) {
        if (hh <= hcalc)
          hi = mid;
        else
          lo = mid;
        mid = lo + (hi - lo) / 2;
        if (std::fabs(hi - lo) <= 0.001) {
          return Failed(st, SteamStatus::kBeyondLimits, {SteamNote::kEnthalpyBeyond, hh});
        }
        hcalc = F32(ExtrapolatedEnthalpy(htop, mid));
        if (std::fabs(double(hcalc) / hh - 1) <= 0.00001) break;
      }
      const float cm = F32((hh - htop) / (mid - kTR0));
      tt = F32(mid - 459.7);
      s = F32(ExtrapolatedEntropy(stop, cm, mid));
      T = tt;
    }
  }
  if (volume == SteamVolume::kWanted) v = KeenanKeyesVolume(p, tt, Row(kVg), Row(kTs));
  return st;
}

SteamState SteamPropsPS(const SteamPressureRow& Row, const float& s, SteamVolume volume) {
  const float p = Row.P();
  const float ss = s;
  SteamState st;
  st.s = ss;
  if (const SteamStatus status = Row.Check(); status != SteamStatus::kOk)
    return RowFailed(Row, st, status);
  float &T = st.T, &h = st.h, &v = st.v, &Wet = st.Wet;
  if (!(ss >= kMinEntropy && ss <= kMaxEntropy)) {
    return Failed(st, SteamStatus::kBeyondLimits, {SteamNote::kEntropyBeyond, ss});
  }

  const int nc = SteamColCount;
  const double ts = Row(kTs), hf = Row(kHf), sf = Row(kSf), hg = Row(kHg), sg = Row(kSg);
  if (ss <= Row(kSg)) {
    // Wet steam.
    const float x = F32((ss - sf) / (sg - sf));
    Wet = F32((1 - double(x)) * 100);
    T = Row(kTs);
    h = F32(hf + x * (hg - hf));
    v = F32(x * double(Row(kVg)));
    return st;
  }

  float tt;
  if (ss < Row(9)) {
    const float f = F32((ss - sg) / (double(Row(9)) - sg));
    tt = F32(ts + f * (Tg(1) - ts));
    h = F32(hg + f * (double(Row(8)) - hg));
    T = tt;
    Wet = 0;
  } else {
    if (!TopGridHasData(Row, nc)) {
      return Failed(st, SteamStatus::kBeyondLimits, {SteamNote::kEntropyBeyond, ss});
    }
    const double sx = (ss > Row(nc)) ? double(Row(nc)) : double(ss);
    tt = T;
    for (int j = nc; j >= 9; j -= 2) {
      const int m = (j - 7) / 2;
      if (Row(j) == 0.0f) {
        const float f = F32((sx - sg) / (double(Row(j + 2)) - sg));
        tt = F32(ts + f * (Tg(m + 1) - ts));
        h = F32(hg + f * (double(Row(j + 1)) - hg));
        break;
      }
      if (sx > Row(j)) {
        const float f = F32((double(Row(j + 2)) - sx) / (double(Row(j + 2)) - Row(j)));
        tt = F32(Tg(m + 1) - f * (Tg(m + 1) - Tg(m)));
        h = F32(double(Row(j + 1)) - f * (double(Row(j + 1)) - Row(j - 1)));
        break;
      }
      if (sx == Row(j)) {
        tt = F32(Tg(m));
        h = Row(j - 1);
        break;
      }
    }
    T = tt;
    Wet = 0;

    if (ss > Row(nc)) {
      // Above the last grid temperature: bisect as for the enthalpy, on the
      // entropy of the extrapolated state.
      const double stop = Row(nc);
      const double htop = h;
      double lo = kTR0, hi = kTRMax, mid = kTRMax;
      float scalc = ss, hcalc = h;
      for (;;) {
        if (ss <= scalc)
          hi = mid;
        else
          lo = mid;
        mid = lo + (hi - lo) / 2;
        if (std::fabs(hi - lo) <= 0.0001) {
          return Failed(st, SteamStatus::kBeyondLimits, {SteamNote::kEntropyBeyond, ss});
        }
        hcalc = F32(ExtrapolatedEnthalpy(htop, mid));
        const float cm = F32((hcalc - htop) / (mid - kTR0));
        scalc = F32(ExtrapolatedEntropy(stop, cm, mid));
        if (std::fabs(double(scalc) - ss) <= 0.00001) break;
      }
      tt = F32(mid - 459.7);
      h = hcalc;
      T = tt;
    }
  }
  if (volume == SteamVolume::kWanted) v = KeenanKeyesVolume(p, tt, Row(kVg), Row(kTs));
  return st;
}

SteamState SteamPropsPT(const float& P, const float& T, SteamVolume volume) {
  return SteamPropsPT(SteamPressureRow(P), T, volume);
}

SteamState SteamPropsPH(const float& P, const float& h, SteamVolume volume) {
  return SteamPropsPH(SteamPressureRow(P), h, volume);
}

SteamState SteamPropsPS(const float& P, const float& s, SteamVolume volume) {
  return SteamPropsPS(SteamPressureRow(P), s, volume);
}

float KeenanKeyesVolume(const float& P, const float& T, const float& Vg, const float& Ts) {
  const double pm = P, t = T, vg = Vg, ts = Ts;
  if (pm < 10.343) {
    // Low pressure: the saturated vapour scaled as an ideal gas.
    return F32(vg * (t + 459.69) / (ts + 459.69));
  }
  const double p = F32(pm / kSteamMmHgPerPsi / 14.696);  // atm
  const double tk = F32((t - 32) * 5 / 9 + 273.16);
  const double tau = F32(1 / tk);
  const double tau2 = tau * tau;
  const double b0 = F32(1.89 - 2641.62 * tau * std::pow(10.0, 80870 * tau2));
  const double g1 = F32(82.546 * tau - 1.6246E+05 * tau2);
  const double g2 = F32(0.21828 - 1.2697E+05 * tau2);
  // The integer powers, as products: see RoundsToOneFloat.
  const Powers tp(tau), pp(p), bp(b0);
  double g3 = 0, b2 = 0, b3 = 0;
  const double k3 = 6.768E+64 * tp.x24;
  if (!(tp.normal && pp.normal && bp.normal &&
        RoundsToOneFloat(3.635E-04 - k3, std::fabs(k3), g3) &&
        RoundsToOneFloat(bp.x4 * g2 * tp.x3 * pp.x3, 0, b2) &&
        RoundsToOneFloat(bp.x13 * g3 * tp.x12 * pp.x12, 0, b3))) {
    g3 = F32(3.635E-04 - 6.768E+64 * std::pow(tau, 24));
    b2 = F32(std::pow(b0, 4) * g2 * std::pow(tau, 3) * std::pow(p, 3));
    b3 = F32(std::pow(b0, 13) * g3 * std::pow(tau, 12) * std::pow(p, 12));
  }
  const double b1 = F32(b0 * b0 * g1 * tau * p);
  const double b = b0 + b1 + b2 - b3;
  return F32((4.55504 * tk / p + b) / 62.43);
}

}  // namespace properties
