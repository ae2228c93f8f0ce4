# core tests: the design input record, the input check and the design files
kestrova_test(test_jetui_core
  SOURCES test_jet_input.cpp test_input_check.cpp test_jet_files.cpp
  LIBS jetui_core)
# core tests: the results display and the component strip record
kestrova_test(test_results_display SOURCES test_results_display.cpp LIBS jetui_core)
# core tests: the Design System command on the reference cases
kestrova_test(test_design_command SOURCES test_design_command.cpp LIBS jetui_core)
