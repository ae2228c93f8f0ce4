#pragma once
// Every typed text the pages print, at the longest its box takes (the case
// heading of both design windows, the sender, the pricing window's texts), a
// long design file name, and a water load that makes every figure line of
// the pages wide. The page-floor test and the render programs print them.
#include <array>
#include <cstddef>
#include <string>

#include "reports/pricing_run.h"

namespace longest_texts {

// The heading boxes: item and engineer 100 characters, description 200.
inline const std::string kItem =
    "Crude unit seven tower overhead jet set, tags EJ7101A to EJ7101D, Gulfport refinery expansion, phase";
inline const std::string kDescription =
    "Quadruple jets working as one set, three horizontal intercoolers between them, cooling tower makeup follows; "
    "replaces units bought nineteen ninety two; quote spares, site erection supervision, freight";
inline const std::string kEngineer =
    "Jonathan Q. Abernathy, senior engineer, heat transfer group, Gulfport office, room 214, extension 44";
// The sender: every user-information field at the 100 characters its box
// takes.
inline const std::array<std::string, 8> kSender = {
    "Consolidated Gulfport Refining Company, Technical Services and Projects Division, North American Ops",
    "Building 7, Gate 3, Refinery Row North, beyond tank farm, flare stack area, Harbor Industrial Park 1",
    "Attn: Maria Delgado, Procurement Office, Third Floor, Administration Annex, Mail Stop 44B, Receiving",
    "Gulfport, Mississippi 39501, United States, shipping via Harbor Road gate only, weekdays seven to 46",
    "+1 (228) 555 0142 extension 4471, mobile +1 (228) 555 0199, plant switchboard +1 (228) 555 0100 x987",
    "+1 (228) 555 0143 purchasing office fax, alternate +1 (228) 555 0144 technical records fax line Blue",
    "j.abernathy@consolidated-gulfport-refining.example.com copy purchasing@gulfport-refining.example.com",
    "Jonathan Quincy Abernathy, senior engineer, heat transfer group, call before noon central time, thnx"};
inline const std::string kLongFileName = "PLANT7_CRUDE_UNIT_VACUUM_TOWER_OVERHEAD_EJECTORS_REV2.JET";
// `phrase` repeated to exactly `length` characters (the last word cut where
// the length ends, never on a blank).
inline std::string Exactly(const std::string& phrase, std::size_t length) {
  std::string text;
  while (text.size() < length) text += (text.empty() ? "" : " ") + phrase;
  text.resize(length);
  if (text.back() == ' ') text.back() = 'x';
  return text;
}
// A text of `length` characters or a few less, of words of its own: `field`
// and the word's number ("d0 d1 d2 ..."), as a text read from a file may be
// longer than its box takes.
inline std::string OwnWords(const std::string& field, std::size_t length) {
  std::string text;
  for (int w = 0; text.size() < length; ++w) text += (w ? " " : "") + field + std::to_string(w);
  return text.substr(0, text.rfind(' ', length));
}
// The pricing window's texts at the longest its boxes take.
inline reports::PricingInputs LongestPricing() {
  const auto box = static_cast<std::size_t>(reports::kPricingTextLength);
  return {Exactly("Gulfport Refining Chemical Partners, Lake Charles Complex, Crude Unit Two", box),
          Exactly("Margaret Okonkwo, Lead Estimator, Estimating Desk", box),
          Exactly("EG2207 4471 GLT rev D quote 88213 crude tower overhead", box),
          Exactly("Thirtieth November, confirmed Second December by telephone", box),
          Exactly("Twelve weeks after approval, partial shipments allowed", box),
          Exactly("Three weeks after receipt with complete process sheets", box)};
}
// The water load of the first condensible row: 990,000 lb/h, in kg/h.
inline const std::string kWaterLoad = "990000";
inline const std::string kWaterLoadKg = "449061.1";

}  // namespace longest_texts
