#pragma once
// The cooling-water side of a shell-and-tube condenser, evaluated in every
// round of the surface iteration: the tube wall temperature and the water
// properties, the shell-side water passage of a vertical unit with its
// baffles, the water film coefficient (inside the tubes of a horizontal
// unit, across the tube bank of a vertical one) and the water-side pressure
// drop.
//
// The routines work on the condenser's shared quantities (CondenserWork)
// and on the state of the surface iteration below; the shell-side passage
// reads the slot's condenser inputs in the design model.
//
// Units: deg F, gpm, ft/s, inches (lengths of the tubes in ft), in2 for the
// water passage, Btu/h ft2 F, psi. Water properties: Cp Btu/lb F, SG,
// K Btu/h ft F, viscosity cP (x 2.42 for lb/ft h).
#include "design/condenser_work.h"
#include "design/design_model.h"

namespace design {

// What the water side reads of the surface iteration besides CondenserWork.
struct ShellTubeRound {
  // Inner rounds since the number of passes last changed (1 in the first).
  Int16 Iteration = 0;
  // Total required surface of the last round's zones, ft2.
  float RequiredArea = 0;
  // Length of a vertical unit's baffled shell, ft (from ShellWaterPassage).
  float BaffledLength = 0;
};

// The water at its mean temperature Tp and at the tube wall: Tw is 10 deg F
// above Tp in the first round after each change of the passes, later
// between Tp and the condensing temperature TCOND in the ratio of the
// overall coefficient of the last round (Uprev) to the water film (HT).
// Sets Tp, Tw, Cp, SG, K, Visc (at Tp), SGw and ViscW (at Tw).
void WaterTemperatures(CondenserWork& w, const ShellTubeRound& r);

// Shell-side water passage of a vertical unit: the net free area RNFA for
// the water at the free-area velocity (3 ft/s, or CondInput(Slot, kCondInVerticalVel) when
// above 0), PCTCUT, the baffle spacing BSP (a multiple of 0.125 in, at
// least 2 in), the water inlet nozzle (DIAWI, FPSWI; its design velocity as
// the water connection's) and the number of BAFFLES along the baffled
// length. Returns that baffled length, ft: the tube length, or while it is 0
// the length of the required surface of round r.
float ShellWaterPassage(const DesignModel& model, CondenserWork& w, const ShellTubeRound& r);

// RNFA, PCTCUT and BSP again for an enlarged shell, at 6 ft/s (or
// CondInput(Slot, kCondInVerticalVel) when above 0).
void ShellWaterPassageEnlarged(const DesignModel& model, CondenserWork& w);

// Water film inside the tubes of a horizontal unit, referred to the tube
// outside (HT). Keeps the mass velocity, Reynolds and Prandtl numbers and
// the tube's inside diameter in ft for the pressure drop. The tube length
// of the correlation is the previous tube length, or TL once there is one,
// and 10 ft while neither exceeds 1 ft.
void TubeWaterFilm(CondenserWork& w);

// Water film across the tube bank of a vertical unit (Kern's method), with
// the shell-side water velocity VEL and the shell-side pressure drop DELTAP
// over the crossings of the baffled length.
void ShellWaterFilm(CondenserWork& w, const ShellTubeRound& r);

// Water-side pressure drop of a horizontal unit (DELTAP, psi): the tube
// friction and the return loss of every pass, and the nozzle losses.
void TubeWaterPressureDrop(CondenserWork& w);

}  // namespace design
