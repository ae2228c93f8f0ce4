/*
 * Holds the help paragraphs of the design input window and hands them out by field. The main-input
 * and cost texts sit in fixed arrays that are reached only through InputHelpText and CostHelpText,
 * and each of those checks the index before reading. The texts for single fields are exported as
 * constants and used directly. The heading help is built at call time from kHeadingBoxLength, so
 * the character limits it states follow the heading boxes.
 */
#include "jetui/jet_help_texts.h"

#include "jetui/jet_input.h"

namespace jetui {

namespace {

// The main input paragraphs, one per row of the main inputs, each made of
// its pieces as they follow one another.
const char* const kInputHelp[8] = {
    // 0: suction pressure
    "The suction pressure can range from 1 mmHgA (.133 KpaA) to 500 mmHgA (66.67KpaA).  "
    "Typically, pressures below 5 mmHgA (.67 KpaA) require a four stage system, between 5 mmHgA (.67 KpaA) and 25 mmHgA (3.33 KpaA) require a three stage "
    "system, between 25 mmHgA (3.33 KpaA) and 100 mmHga (13.33 KpaA) require a two stage system, "
    "and single stage for higher suction pressures.  "
    "It is advisable to allow the program to determine the number of stages initially and "
    "then consider varying the number of stages based on the results.",
    // 1: suction temperature
    "The suction temperature is typically in the range of 70°F (21.1°C) to "
    "300°F (148.9°C). The program will allow values of 35°F (1.67°C) to 500°F (260°C).",
    // 2: discharge pressure
    "The program will allow discharge pressures in the range of 760 mmHgA (101.33 KpaA) to 900 mmHgA (120 KpaA).",
    // 3: motive steam pressure
    "The motive steam pressure must be between 50 psig (3.45 bar(g)) and 250 psig (17.24 bar(g)).  ",
    // 4: motive steam temperature
    "The motive steam temperature is optional.  If left blank (or 0), the "
    "program will assume dry and saturated steam conditions."
    "  For superheated motive steam, the temperature should be entered.",
    // 5: cooling or seal water inlet temperature
    "The cooling water (or seal water) inlet temperature can range from "
    "35°F (1.67°C) to 125°F (51.67°C).  The cooling water will determine the interstage pressures "
    "that can be achieved between stages and, if too hot, may result in an inefficient "
    "design.  For liquid ring vacuum pumps, a lower temperature will usually result in a smaller pump.",
    // 6: maximum water outlet temperature
    "The maximum cooling water (or seal water) outlet temperature may be specified.  "
    "If a value is specified, it must be greater than the inlet water temperature by at least 15°F (8.3°C).  "
    "If no value is specified, the program will limit the water temperature rise to 30°F (16.67°C).",
    // 7: overall fouling factor, with the range its refusal names (the
    // metric figures as the refusal names them, each one taken when typed)
    "The overall fouling factor for shell & tube condensers may range from 0.001 hr-ft2-F/Btu (0.000205 hr-m2-C/Kcal) to"
    " 0.1 hr-ft2-F/Btu (0.020481 hr-m2-C/Kcal); a clean service lies between 0.001 and 0.004 hr-ft2-F/Btu"
    " (0.000205 and 0.000819 hr-m2-C/Kcal).  The default value is 0.002 hr-ft2-F/Btu (0.000410 hr-m2-C/Kcal)."
    "  Direct contact condensers, or none, do not use it: it may be left empty or 0."};

// Opening sentence of every cost help text; CostHelpText appends at most one item from kCostItem
// after it.
const char* const kCostIntro =
    "This software will evaluate operating utilities based on inputted costs for utilities.";
// Items for cost rows 0 to 2 (steam, electricity, water); each starts with a blank so it reads as
// a new sentence once joined to kCostIntro.
const char* const kCostItem[3] = {
    " Input a cost per 1000 pounds of steam consumed. ",
    " Input a cost per kW-hr for electricity.",
    " Input a cost per 1000 gallons of water consumed."};

}  // namespace

// Help for the condenser type option group, one fixed text whatever option is selected.
const char* const kCondenserTypeHelp =
    "The user can select the type of condenser to use, or none."
    "  Condensers are used to reduce the load to subsequent stages."
    "  Generally, the use of condensers will result in considerable"
    " less motive steam consumption, but with somewhat higher initial capital costs.";

const char* const kStagesHelp =
    "The program will automatically select the appropriate number of stages based on the"
    " input conditions.  The program will use typical configurations as automatic number of stages."
    " The user has an option to specify the number of stages as 3, 2 or 1.  Note that the greater the"
    " number of stages, the lower the utility consumption will be but the higher the capital cost.";

// Help for the units option group; OptionUnits picks which column of each standard/metric pair of
// boxes is the source the other column is computed from.
const char* const kUnitsHelp =
    "The units for input can be selected as either standard or metric units."
    " This sets the units for all subsequent input and output.";

// Help for the optimize option group, which only the newer file layout stores.
const char* const kOptimizeHelp =
    "The program normally optimizes designs to minimize utility costs.  "
    "For three and four stage systems the program can be set to minimize capital cost.";

const char* const kLRVPHelp =
    "A Liquid ring pump may be used to replace the last ejector stage."
    " Often a liquid ring pump is considered when the cost of steam or steam usage is important.  ";

const char* const kPreCondenserHelp =
    "It is possible to specify a precondenser for either single or two stage systems."
    "A precondenser may be appropriate when a suction load to a vacuum system consists"
    " of a large amount of condensible vapors that will condense at the inlet operating pressure"
    " based on the temperature of the cooling water available.";

const char* const kSearchHelp =
    "Enter a search string to find the desired fluid.  The search string may be the ID number, the name, the formular or the molecular weight. "
    "Use a decimal when searching for molecular weight to avoid finding an ID number.  Use the forward or backward search buttons to initiate the search.";

// Help for the condensible vapor ID boxes (txtCID rows); a file read always sets row 0 to WATER.
const char* const kCIDHelp =
    "Enter the Vapor ID number.  The Vapor ID numbers can be obtained from the Vapor Property Data Base.  "
    "The scroll bar can be used to manually scroll through the +1000 available fluids.  If the name, or part of the name is known, "
    "enter the name in the search field and press either to forward search or backward search button. "
    "Continue hitting one of the search buttons until the fluid is found.  Then enter the ID number in the Vapor ID # field."
    "If no other vapor loads, leave this field blank or 0.";

// Help for the condensible flow boxes, one text for both unit columns, so it names #/hr and kg/hr
// together.
const char* const kCpphHelp =
    "Enter the flow rate (#/hr) (kg/hr) for the load as identified by the vapor ID."
    "Leave this field blank or 0 if no fluid is specified.";

const char* const kGridHelp =
    "Double click on a fluid to automatically load the ID# into the next available ID entry.";

// Help for the non-condensible molecular weight boxes (txtNCMW rows), which pair with the flow
// boxes beside them.
const char* const kNCMWHelp =
    "Enter the molecular weight of the specified non-condensible load.  "
    "Leave this field blank or 0 if no non-condensible fluid flow rate is entered in the adjacent field.";

// Help for the non-condensible flow boxes, shared by the standard and metric columns.
const char* const kNCpphHelp =
    "Enter the flow rate (#/hr)(kg/hr) for the non-condensible gases.  "
    "Leave blank or 0 if no other non-condensible fluid is needed."
    " It should be noted that the program requires, as a minimum, as small quantity of a non-condensible.";

// The limits are read from kHeadingBoxLength rather than written into the text: index 0 gives the
// item and engineer limit, index 1 the description limit.
std::string HeadingHelpText() {
  // Starting from std::string makes each + a string concatenation; two adjacent char literals
  // joined with + alone would not compile.
  return std::string("The heading information is used to identify the output.") +
         "  The item and the engineer take up to " +
         std::to_string(kHeadingBoxLength[0]) + " characters, the description up to " +
         std::to_string(kHeadingBoxLength[1]) + ".";
}

// Help for the four design boxes (txtDesign 0 to 3: pressures at 0 and 2, temperatures at 1 and
// 3).
const char* const kDesignHelp =
    "The design pressure and temperatures affect the mechanical design of the equipment.";

// Index is the row of the main inputs, 0 to 7, as in txtInput.
std::string InputHelpText(int Index) {
  // An out-of-range row gives an empty text instead of reading past the eight-entry array.
  if (Index < 0 || Index > 7) return {};
  return kInputHelp[Index];
}

// For example, Index 1 gives kCostIntro followed by " Input a cost per kW-hr for electricity.".
std::string CostHelpText(int Index) {
  std::string text = kCostIntro;
  // Any Index outside 0 to 2, such as -1 or 3, leaves the intro alone.
  if (Index >= 0 && Index <= 2) text += kCostItem[Index];
  return text;
}

}  // namespace jetui
