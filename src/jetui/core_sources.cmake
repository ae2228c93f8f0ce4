list(APPEND JETUI_CORE_SOURCES
  jet_input.cpp
  jet_document.cpp
  input_check.cpp
  jet_files.cpp
  diagnostic_grid.cpp
  results_display.cpp
  component_names.cpp
  component_strip.cpp
  design_command.cpp)
list(APPEND JETUI_CORE_SOURCES jet_help_texts.cpp)
