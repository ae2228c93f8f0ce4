#include "design/flash.h"

#include <array>
#include <utility>

#include "design/lookup_messages.h"
#include "properties/steam_table.h"
#include "properties/vapor_database.h"

namespace design {

namespace {

using platform::F32;

// Loads at or below this (lb/h) are treated as non-condensable gas.
constexpr double kTraceLoad = 0.0001;

// Saturated load of a component when its vapour pressures alone reach the
// total pressure (9.0E9 as a 32-bit float).
constexpr float kUnboundedLoad = 8999999488.0f;

// A record number kept in the component table: a whole number as a float,
// which converts as it is; anything else converts as ToInt16 does.
Int16 RecordNumber(float v) {
  if (v >= -32768.0f && v <= 32767.0f) {
    const int whole = static_cast<int>(v);
    if (static_cast<float>(whole) == v) return static_cast<Int16>(whole);
  }
  return platform::ToInt16(v);
}

// The component held at saturation in this mode (1 water), or 0 for none.
int HeldComponent(const DesignModel& model, Int16 mode) {
  const Int16 flag = mode == kFlashCondenser ? model.WaterSaturatedCond : model.WaterSaturatedLRVP;
  return flag == 1 ? 1 : 0;
}

// Searches upward from tstart for the temperature at which less than 0.5 % of
// the load `w` still condenses; `uncondensed` gives the part of a flashed
// vector that counts. Returns false when no such temperature is found within
// kMaxDewPointTrials temperatures.
template <typename Uncondensed>
bool SearchDewPoint(DesignModel& model, const float& p, const LoadVector& loads, float tstart,
                    float w, Uncondensed uncondensed, float& t, float& dew,
                    platform::RunReporter& messages) {
  const int n = model.NumComponents;
  float step = 10;
  t = tstart;
  for (int trial = 0; trial < kMaxDewPointTrials; ++trial) {
    t = F32(static_cast<double>(t) + step);
    LoadVector l;
    for (int i = 1; i <= n; ++i) l(i) = loads(i);
    const float u = uncondensed(
        CondenseAtPressure(model, l, CalcVaporPressures(model, t, messages), p, kFlashCondenser)
            .Loads);
    const float fraction = F32((static_cast<double>(w) - u) / w);
    if (fraction > 0.005f) continue;
    if (step > 0.1f) {
      t = F32(static_cast<double>(t) - step);
      step = F32(step * 0.1);
      continue;
    }
    dew = t;
    return true;
  }
  return false;
}

}  // namespace

VaporVector CalcVaporPressures(DesignModel& model, const float& T,
                               platform::RunReporter& messages) {
  const float t = T;
  VaporVector VP;
  for (int i = 1; i <= model.NumComponents; ++i) {
    switch (model.CompVpSource(i)) {
      case kVpSourceWater: {
        const properties::SaturationPressure sat = ReportedSatPress(messages, t);
        model.SteamLookups |= sat;
        VP(i) = sat.P;
        break;
      }
      case kVpSourceAntoine:
        VP(i) = Reported(messages, properties::AntoineVP(RecordNumber(model.CompTable(i, kCompRecord)), t)).P;
        break;
      default:
        break;
    }
  }
  return VP;
}

CondenseResult CondenseAtPressure(const DesignModel& model, const LoadVector& LoadsIn,
                                  const VaporVector& VPIn, const float& P, const Int16& Mode) {
  CondenseResult result{LoadsIn, VPIn};
  LoadVector& Loads = result.Loads;
  VaporVector& VP = result.VP;
  const float p = P;
  const int held = HeldComponent(model, Mode);
  const int n = model.NumComponents;

  // A trace load is treated as non-condensable gas, except for the held
  // component. (Written as one select over the whole vector, which the
  // compiler turns into vector instructions, with the held entry put back.)
  const float heldVP = held > 0 ? VP(held) : 0.0f;
  for (int i = 1; i <= kMaxComponents; ++i) VP(i) = Loads(i) <= kTraceLoad ? 0.0f : VP(i);
  if (held > 0) VP(held) = heldVP;

  // Order the components by load over (molecular weight x vapour pressure),
  // ascending, the gases (key 0) first, equal keys in component order: a
  // stable sort (by insertion; a key that is not a number compares with
  // nothing, and there the bubble sort's own order is kept).
  std::array<float, kMaxComponents> key;
  std::array<int, kMaxComponents> order;  // the components, 1-based, in that order
  bool keys_compare = true;
  for (int j = 0; j < n; ++j) {
    const int i = j + 1;
    order[j] = i;
    key[j] = VP(i) > 0 ? F32(Loads(i) / (static_cast<double>(model.CompTable(i, kCompMW)) * VP(i)))
                       : 0.0f;
    keys_compare = keys_compare && key[j] == key[j];
  }
  if (keys_compare) {
    for (int j = 1; j < n; ++j) {
      const float k = key[j];
      const int c = order[j];
      int at = j;
      for (; at > 0 && key[at - 1] > k; --at) {
        key[at] = key[at - 1];
        order[at] = order[at - 1];
      }
      key[at] = k;
      order[at] = c;
    }
  } else {
    for (int k = 1; k <= n - 1; ++k) {
      for (int j = 0; j < n - k; ++j) {
        if (key[j] > key[j + 1]) {
          std::swap(key[j], key[j + 1]);
          std::swap(order[j], order[j + 1]);
        }
      }
    }
  }
  // Their molecular weights, in the same order.
  std::array<double, kMaxComponents> mw;
  for (int j = 0; j < n; ++j) mw[j] = model.CompTable(order[j], kCompMW);

  auto takes_part = [&](int i) { return Loads(i) > 0 || i == held; };

  // Each restart turns one condensable component into gas, so there are at
  // most one more passes than condensable components.
  for (;;) {
    float ngas = 0;   // lbmol/h of non-condensable gas
    float sumvp = 0;  // sum of the condensable components' vapour pressures
    for (int j = 0; j < n; ++j) {
      const int i = order[j];
      if (!takes_part(i)) continue;
      if (VP(i) <= 0)
        ngas = F32(ngas + static_cast<double>(Loads(i)) / mw[j]);
      else
        sumvp = F32(static_cast<double>(sumvp) + VP(i));
    }

    // Vapour load of a condensable component that saturates the gas.
    const float d = F32(static_cast<double>(p) - sumvp);
    bool restart = false;
    for (int j = 0; j < n && !restart; ++j) {
      const int i = order[j];
      if (!takes_part(i) || VP(i) <= 0) continue;
      const float w = d != 0 ? F32(static_cast<double>(ngas) * mw[j] * VP(i) / d) : kUnboundedLoad;
      if (w >= 0 && w <= Loads(i)) {
        Loads(i) = w;
      } else if (w > Loads(i) && i == held) {
        Loads(i) = w;
      } else {
        // Cannot saturate the gas: wholly vapour, counted with the gas from
        // here on.
        VP(i) = 0;
        restart = true;
      }
    }
    if (!restart) return result;
  }
}

FindDewPointResult FindDewPoint(DesignModel& model, platform::RunReporter& messages, const float& P,
                                const LoadVector& Loads, const float& TStart) {
  const float p = P;
  const float tstart = TStart;
  const int n = model.NumComponents;
  FindDewPointResult R;
  R.T = tstart;

  auto condensable = [&model](int i) { return model.CompVpSource(i) != 0; };

  float wwater = 0;
  if (condensable(1) && Loads(1) > 0) wwater = Loads(1);
  float wother = 0;
  for (int i = 2; i <= n; ++i)
    if (condensable(i) && Loads(i) > 0) wother = F32(static_cast<double>(wother) + Loads(i));

  // What condenses at the starting temperature.
  LoadVector start;
  for (int i = 1; i <= n; ++i) start(i) = Loads(i);
  const LoadVector l =
      CondenseAtPressure(model, start, CalcVaporPressures(model, tstart, messages), p,
                         kFlashCondenser)
          .Loads;
  float cwater = 0;
  if (condensable(1)) cwater = F32(static_cast<double>(Loads(1)) - l(1));
  float cother = 0;
  for (int i = 2; i <= n; ++i)
    if (condensable(i)) cother = F32(cother + (static_cast<double>(Loads(i)) - l(i)));
  const float s = F32(static_cast<double>(cwater) + cother);

  // With water held at saturation a mixture may only take water up (s < 0)
  // and still count as condensing.
  const bool nothing = model.WaterSaturatedCond == 1 ? s == 0 : s <= 0;
  auto fail = [&] {
    messages.ShowOnce(kNothingCondensingMessage);
    FindDewPointResult failed;
    failed.NothingFlag = 1;
    failed.T = R.T;
    return failed;
  };
  if (nothing) return fail();

  float dew_water = 0;
  if (cwater > 0) {
    auto uncondensed_water = [&](const LoadVector& lv) { return condensable(1) ? lv(1) : 0.0f; };
    if (!SearchDewPoint(model, p, Loads, tstart, wwater, uncondensed_water, R.T, dew_water, messages))
      return fail();
  }

  float dew_other = 0;
  if (cother > 0) {
    auto uncondensed_other = [&](const LoadVector& lv) {
      float u = 0;
      for (int i = 2; i <= n; ++i)
        if (condensable(i)) u = F32(static_cast<double>(u) + lv(i));
      return u;
    };
    if (!SearchDewPoint(model, p, Loads, tstart, wother, uncondensed_other, R.T, dew_other, messages))
      return fail();
  }

  R.DewWater = dew_water;
  R.DewOther = dew_other;
  return R;
}

}  // namespace design
