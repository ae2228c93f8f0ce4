# Gas pressure loss in vacuum piping: the calculation, its .QDP files and its window.
list(APPEND CALCULATORS_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/pressure_loss.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dp_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dp_print.cpp)
list(APPEND CALCULATORS_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/box_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dpVac.cpp)
