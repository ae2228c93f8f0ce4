# Barometric tail leg height: the calculation and its window.
list(APPEND CALCULATORS_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tail_leg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tail_leg_print.cpp)
list(APPEND CALCULATORS_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TailLeg.cpp)
