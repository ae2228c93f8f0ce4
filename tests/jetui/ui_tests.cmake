# ui tests: the design input window on the offscreen platform
find_package(Qt6 REQUIRED COMPONENTS Test)
kestrova_test(test_jetui_ui
  SOURCES test_frmJetInput.cpp test_frmJetInput_files.cpp test_frmJetInput_vapors.cpp
          frmJetInput_fixture.cpp
  LIBS jetwin Qt6::Test QT)

# Renders the pages of the design input window to PNG files for a look
# (scripts/render_jet_input.sh); not a test.
add_executable(render_jet_input ${CMAKE_CURRENT_LIST_DIR}/render_jet_input.cpp)
target_link_libraries(render_jet_input PRIVATE jetwin)
target_compile_definitions(render_jet_input PRIVATE KESTROVA_PGMFILES_DIR="${KESTROVA_SOURCE_PGMFILES}")
# ui tests: the results window, its strip and the Design System command
kestrova_test(test_jetui_results
  SOURCES test_frmJET0.cpp test_frmJET0_design.cpp test_frmJET0_fixture.cpp
          test_window_placement.cpp
  LIBS jetwin Qt6::Test QT)
# Renders the results window of reference designs to PNG files for a look;
# not a test: render_results <output folder>.
add_executable(render_results ${CMAKE_CURRENT_LIST_DIR}/render_frmJET0.cpp)
target_link_libraries(render_results PRIVATE jetwin)
target_compile_definitions(render_results PRIVATE KESTROVA_PGMFILES_DIR="${KESTROVA_SOURCE_PGMFILES}"
                                                  KESTROVA_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}")
