# Gas flow converter: the conversions and their window.
list(APPEND CALCULATORS_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/gas_flow.cpp)
list(APPEND CALCULATORS_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GasMassVol.cpp)
