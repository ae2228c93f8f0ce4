list(APPEND JETUI_UI_SOURCES
  frmJetInput.cpp
  vapor_grids.cpp
  jet_help_texts.cpp
  frmJET0.cpp
  results_drawing_viewer.cpp
  company_block.cpp)
