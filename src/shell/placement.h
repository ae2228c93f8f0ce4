#pragma once
// The main window's first placement, in twips: a 9720 x 6900 window centred
// on a screen wider than 10000 twips (300 twips kept free at the bottom,
// neither edge above -60), otherwise a maximised window.

namespace shell {

inline constexpr double kMainWidthTwips = 9720.0;
inline constexpr double kMainHeightTwips = 6900.0;
inline constexpr double kNarrowScreenTwips = 10000.0;
inline constexpr double kBottomReserveTwips = 300.0;
inline constexpr double kLowestEdgeTwips = -60.0;

struct FirstPlacementResult {
  bool maximised = false;
  // Frame position and size in twips; meaningful when not maximised.
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const FirstPlacementResult&) const = default;
};

constexpr FirstPlacementResult FirstPlacement(double screen_width_twips,
                                              double screen_height_twips) {
  FirstPlacementResult r;
  if (!(screen_width_twips > kNarrowScreenTwips)) {
    r.maximised = true;
    return r;
  }
  r.width = kMainWidthTwips;
  r.height = kMainHeightTwips;
  r.left = (screen_width_twips - kMainWidthTwips) * 0.5;
  r.top = (screen_height_twips - kBottomReserveTwips - kMainHeightTwips) * 0.5;
  if (r.left < kLowestEdgeTwips) r.left = kLowestEdgeTwips;
  if (r.top < kLowestEdgeTwips) r.top = kLowestEdgeTwips;
  return r;
}

}  // namespace shell
