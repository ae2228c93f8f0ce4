# Staging and the design run: the search rules and the staging routines on
# the design engine alone; the design run and the reference cases of
# tests/cases through the input check and the design files.
kestrova_test(test_staging SOURCES test_staging.cpp LIBS design)
kestrova_test(test_design_driver
  SOURCES test_design_driver.cpp test_design_driver_grid.cpp test_reference_cases.cpp
  LIBS jetui_core)
