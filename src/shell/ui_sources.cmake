list(APPEND SHELL_UI_SOURCES
  window_switching.cpp kwindow.cpp MainForm.cpp frmAbout.cpp frmUserData.cpp
  HelpWindow.cpp decoration.cpp program_paths_qt.cpp cell_grid.cpp cp1252_guard.cpp file_dialog.cpp
  vapor_search.cpp document_window.cpp print_seam.cpp input_form.cpp twin_unit_form.cpp access_keys.cpp
  program_fonts.cpp whole_text_box.cpp option_groups.cpp focus_marks.cpp)
# The parts the design windows and the thermo-compressor's windows share.
list(APPEND SHELL_UI_SOURCES company_block.cpp drawing_room.cpp)
