# core tests: the pressure loss calculation, its oracle and the .QDP files
kestrova_test(test_pressure_loss
  SOURCES test_pressure_loss.cpp test_dp_file.cpp
  LIBS calculators_core Qt6::Core)
# ui tests: the pressure loss window on the offscreen platform
find_package(Qt6 REQUIRED COMPONENTS Test)
kestrova_test(test_dpVac
  SOURCES test_dpVac.cpp
  LIBS calculators Qt6::Test QT)
# Renders the calculator windows to PNG and the pressure loss report to PDF
# for a look; not a test: render_calculators <output folder>.
add_executable(render_calculators ${CMAKE_CURRENT_LIST_DIR}/render_calculators.cpp)
target_link_libraries(render_calculators PRIVATE calculators Qt6::Test)
