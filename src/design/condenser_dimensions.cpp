/*
 * Computes the outline dimensions of a shell-and-tube condenser from results already in CondRes:
 * shell size, tube length, connection sizes, pass count and the vertical flag. TemaDesignation
 * supplies the head letters, which choose between channel and bonnet formulas for the head depths.
 * The vertical branch puts the vapour connections on the heads, and the horizontal branch puts the
 * water connections on the front head. Intermediate lengths are rounded to whole or quarter inches
 * by the two local helpers. The eleven results go into consecutive columns starting at kCondDimA.
 */
#include "design/condenser_dimensions.h"

#include "design/design_model.h"
#include "platform/array1.h"
#include "platform/common_routines.h"

namespace design {

namespace {

using platform::F32;

double Db(float v) { return static_cast<double>(v); }

// Depth of a bonnet head by shell size (in), up to 24 in.
const platform::Mat1<float, 10, 2> kBonnetDepth = [] {
  platform::Mat1<float, 10, 2> t;
  const float rows[10][2] = {{6, 3.5f}, {8, 4},  {10, 5}, {12, 6},  {14, 6.5f},
                             {16, 7},   {18, 8}, {20, 9}, {22, 10}, {24, 10.5f}};
  for (int r = 1; r <= 10; ++r) {
    t(r, 1) = rows[r - 1][0];
    t(r, 2) = rows[r - 1][1];
  }
  return t;
}();

// The nearest whole inch, halves up.
float Round(double x) {
  double v = x;
  platform::RoundToStep(v, 1.0);
  return F32(v);
}

float RoundUp(double x, double step) {
  double v = x;
  platform::RoundUpToStep(v, step);
  return F32(v);
}

}  // namespace

TemaDesignationResult TemaDesignation(const DesignModel& model, const Int16& Slot) {
  TemaDesignationResult r;
  r.Front = model.DesignWindow.cmboInletHead == 1 ? "A" : "B";
  r.Rear = model.DesignWindow.cmboReturnHead == 1 ? "L" : "M";
  r.Text = platform::PlainText(model.CondRes(Slot, kCondOD)) + "x" +
           platform::PlainText(model.CondRes(Slot, kCondTL)) + r.Front + "E" + r.Rear;
  return r;
}

void CondenserDimensions(DesignModel& model, const Int16& Slot) {
  // A flow code of 4 marks a direct-contact condenser; returning here leaves its columns as they
  // were.
  if (platform::ToInt16(model.CondRes(Slot, kCondIHFLOW)) == 4) return;

  const double S = model.CondRes(Slot, kCondOD);
  const float TL = model.CondRes(Slot, kCondTL);
  const double VI = model.CondRes(Slot, kCondDIAVI);
  const double VO = model.CondRes(Slot, kCondDIAVO);
  const double WI = model.CondRes(Slot, kCondDIAWI);
  const double CO = model.CondRes(Slot, kCondDIACOUT);
  Int16 vertical = platform::ToInt16(model.CondRes(Slot, kCondIVERT));
  // Any value other than 0 or 1 is treated as horizontal.
  if (vertical < 0 || vertical > 1) vertical = 0;
  const Int16 passes = platform::ToInt16(model.CondRes(Slot, kCondPASS));
  const TemaDesignationResult heads = TemaDesignation(model, Slot);
  const std::string& front = heads.Front;
  const std::string& rear = heads.Rear;

  const double L = RoundUp(Db(TL) * 12.0, 1.0);
  // The thickness comes from the shell size and is at least 1: a 30 in shell gives 30/40 = 0.75,
  // raised to 1, so t2 = 1.5.
  float t1 = RoundUp(S / 40.0, 0.25);
  if (t1 < 1) t1 = 1;
  const double t2 = RoundUp(1.5 * t1, 0.25);
  float F = RoundUp(L - 24.0, 1.0);
  const float D = Round(S / 2.0 + 6.0);
  float hb = 0;
  // The bonnet depth is interpolated from the table up to 24 in; beyond that it is S/6 + 2, so a
  // 36 in shell gives 8.
  if (S <= 24) {
    platform::TableInterp(kBonnetDepth, 10, 2, F32(S), 1, 2, hb, 0);
  } else {
    hb = F32(S / 6.0 + 2.0);
  }

  float A = 0, B = 0, C = 0, E = 0, G = 0;
  double Hf = 0, Hr = 0;
  if (vertical == 1) {
    // The front head takes the vapour inlet, the rear head the outlet.
    if (front == "A") {
      Hf = VI + 8 + 2 * t1 + t2;
      C = Round(VI / 2 + 4 + t1 + t2);
    } else {
      C = Round(VI / 2 + hb + 2);
      Hf = C + t1 + 4 + VI / 2;
    }
    Hf = Round(Hf);
    E = F32(Db(C) + 10);
    if (rear == "L") {
      Hr = VO + 8 + 2 * t1 + t2 + 10;
    } else {
      Hr = VO + 6 + t1 + hb + 2 + 10;
    }
    F = Round(VO / 2 + WI / 2 + 4 + 4 + 2 * t1 + 2);
    A = Round(Hf + Hr + L);
    B = Round(Db(A) - C - E - F);
    G = Round(2 * t1 + VI / 2 + 4 + WI / 2 + 4 + 2);
  } else {
    // The front head takes the water connections.
    double g = 5;
    if (S < 18) {
      g = 3;
    } else if (S < 25) {
      g = 5;
    } else if (S < 66) {
      g = 10;
    }
    G = Round(S / 2 + g);
    // There is no E dimension when the condensate outlet is 2 in or smaller.
    E = CO <= 2 ? 0.0f : Round(S / 2 + 10);
    if (front == "A") {
      Hf = WI + 8 + 2 * t1 + t2;
      C = Round(WI / 2 + 4 + t1 + t2);
    } else {
      C = Round(WI / 2 + hb + 2);
      Hf = WI / 2 + 4 + t1 + C;
    }
    Hf = Round(Hf);
    B = Round(L - 4 - 2 * t1 - VI / 2 + (WI / 2 + 4 + t1));
    // The rear head matches the front for a channel or an odd pass count; otherwise it takes a
    // bonnet depth.
    if (rear == "L" || passes % 2 != 0) {
      Hr = Hf;
    } else {
      Hr = Round(Db(hb) + t1 + 2);
    }
    A = F32(Hf + L + Hr);
  }

  // The order fixes the columns: A to G, then vapour inlet, vapour outlet, condensate outlet and
  // water inlet.
  const float dims[] = {A, B, C, D, E, F, G, F32(VI), F32(VO), F32(CO), F32(WI)};
  for (int k = 0; k < 11; ++k) model.CondRes(Slot, kCondDimA + k) = dims[k];
}

}  // namespace design
