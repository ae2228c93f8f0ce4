# core tests: the pressure loss calculation, its oracle and the .QDP files
kestrova_test(test_pressure_loss
  SOURCES test_pressure_loss.cpp test_dp_file.cpp
  LIBS calculators_core Qt6::Core)
# ui tests: the pressure loss window on the offscreen platform
find_package(Qt6 REQUIRED COMPONENTS Test)
kestrova_test(test_dpVac
  SOURCES test_dpVac.cpp
  LIBS calculators Qt6::Test QT)
