# core tests: the design input record, the input check and the design files
kestrova_test(test_jetui_core
  SOURCES test_jet_input.cpp test_input_check.cpp test_jet_files.cpp
  LIBS jetui_core)
