# Staging and the design run: the search rules and the staging routines on
# the design engine alone; the design run and the reference cases of
# tests/cases through the input check and the design files.
kestrova_test(test_staging SOURCES test_staging.cpp LIBS design)
kestrova_test(test_design_driver
  SOURCES test_design_driver.cpp test_design_driver_grid.cpp test_reference_cases.cpp
  LIBS jetui_core)
# The whole output of every reference case against the one checked in.
kestrova_test(test_reference_outputs SOURCES test_reference_outputs.cpp LIBS design_dump_text)
# The seeded random sweep over in-range cases (KESTROVA_SWEEP_CASES cases).
kestrova_test(test_design_sweep SOURCES test_design_sweep.cpp LIBS jetui_core)
kestrova_test(test_design_limits SOURCES test_design_limits.cpp LIBS jetui_core)
