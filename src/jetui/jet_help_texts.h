#pragma once
// The help paragraphs of the design input window: each page has a help box
// that explains the field or option the user is working on. The texts are
// fixed English texts, the same in both unit systems; blanks at the start,
// at the end and doubled inside belong to them.
#include <string>

namespace jetui {

// Main input Index (0..7): suction pressure, suction temperature, discharge
// pressure, motive pressure, motive temperature, cooling water inlet,
// maximum water outlet, fouling factor. Empty for another index.
std::string InputHelpText(int Index);
// Utility cost Index (0 steam, 1 electricity, 2 water).
std::string CostHelpText(int Index);

// Page "Main Input".
extern const char* const kCondenserTypeHelp;  // a condenser type button gets the focus
extern const char* const kStagesHelp;         // a number-of-stages button gets the focus
extern const char* const kUnitsHelp;          // a units button gets the focus
extern const char* const kOptimizeHelp;       // an optimisation button is clicked
extern const char* const kLRVPHelp;           // the liquid ring pump box is clicked
extern const char* const kPreCondenserHelp;   // the precondenser box is clicked

// Page "Condensible Loads".
extern const char* const kSearchHelp;  // the search box
extern const char* const kCIDHelp;     // a vapor ID box
extern const char* const kCpphHelp;    // a condensible load box, either column
extern const char* const kGridHelp;    // either vapor grid

// Page "Non-condensible Loads".
extern const char* const kNCMWHelp;   // a molecular weight box
extern const char* const kNCpphHelp;  // a non-condensible load box, either column

// Page "Material / Design Data".
// A heading box: what the heading is for, and the length each box takes
// (kHeadingBoxLength).
std::string HeadingHelpText();
extern const char* const kDesignHelp;   // a design pressure or temperature box

}  // namespace jetui
