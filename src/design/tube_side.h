#pragma once
// Cooling water flowing inside the tubes of a horizontal surface condenser:
// the water film coefficient and the friction pressure drop of one tube pass.
// Both cover laminar, transition and turbulent flow; free convection (from
// the density difference between bulk and wall water) raises the laminar
// values, and the bulk-to-wall viscosity ratio corrects all of them.
//
// Units: lengths ft, temperatures deg F, viscosities cP (times 2.42 for
// lb/ft h), densities 62.4 x specific gravity lb/ft3, mass velocity lb/h ft2,
// conductivity Btu/h ft F, film coefficient Btu/h ft2 F, pressure drop psi.
//
// Pure functions of their arguments. They have no fault handling of their
// own: the laminar and transition branches need a wall temperature that
// differs from the bulk temperature, and the pressure drop's laminar and
// transition branches need a wall no colder than the water. Otherwise the
// results are not finite, and the condenser design's error trap reports it.
namespace design {

// The water in the tubes: inside diameter D and length L (ft); Pr and Re at
// the mean water temperature Tb; SG and SGw, Mu and MuW at Tb and at the
// wall temperature Tw; Ts drives free convection (the condenser passes Tw
// again).
struct TubeSideWater {
  float D = 0;
  float L = 0;
  float Pr = 0;
  float Re = 0;
  float SG = 0;
  float SGw = 0;
  float Tb = 0;
  float Tw = 0;
  float Ts = 0;
  float Mu = 0;
  float MuW = 0;
};

// The film coefficient H of Water, with the water's conductivity K. Factor
// multiplies the turbulent Nusselt number (1.0 in the condenser).
float TubeSideFilmCoef(const TubeSideWater& Water, float K, float Factor);

// The friction pressure drop of one pass, psi, for the mass velocity G
// (lb/h ft2) of Water in the tubes.
float CalcTubeSideDP(const TubeSideWater& Water, float G);

}  // namespace design
