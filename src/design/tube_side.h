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

// H: film coefficient of the water inside a tube of inside diameter D and
// length L. Pr and Re at the mean water temperature Tb; SG and SGw, Mu and
// MuW at Tb and at the wall temperature Tw; Ts drives free convection (the
// condenser passes Tw again). Factor multiplies the turbulent Nusselt number
// (1.0 in the condenser). Mode is accepted and not read (the condenser
// passes 0, for which these correlations hold).
void TubeSideFilmCoef(const float& Mode, const float& D, const float& K, const float& L,
                      const float& Pr, const float& Re, const float& SG, const float& SGw,
                      const float& Tb, const float& Tw, const float& Ts, const float& Mu,
                      const float& MuW, const float& Factor, float& H);

// DP: friction pressure drop of one pass, psi, for the mass velocity G in
// the tubes; the other arguments as for TubeSideFilmCoef.
void CalcTubeSideDP(const float& Mode, const float& D, const float& G, const float& L,
                    const float& Pr, const float& Re, const float& SG, const float& SGw,
                    const float& Tb, const float& Tw, const float& Ts, const float& Mu,
                    const float& MuW, float& DP);

}  // namespace design
