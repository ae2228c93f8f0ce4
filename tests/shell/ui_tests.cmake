# The user information and the registration request (headless).
kestrova_test(test_shell_user
  SOURCES test_user_info.cpp test_registration.cpp test_files.cpp
  LIBS shell_core)

find_package(Qt6 REQUIRED COMPONENTS Test)

# The main window, window switching, About, user information window, help and
# the file dialog on the offscreen platform; the start-up runs with the
# program's loaders of the design data and the drawing font.
kestrova_test(test_shell_ui
  SOURCES test_placement.cpp test_window_switching.cpp test_main_form.cpp
          test_user_data_form.cpp test_access_keys.cpp test_file_dialog.cpp qt_test_app.cpp test_files.cpp
  LIBS shell design drawing_core Qt6::Test QT)

# Renders the windows to PNG and the registration request to PDF for a look
# (scripts/render_shell.sh); not a test.
add_executable(render_shell ${CMAKE_CURRENT_LIST_DIR}/render_shell.cpp)
target_link_libraries(render_shell PRIVATE shell)
target_compile_definitions(render_shell PRIVATE KESTROVA_PGMFILES_DIR="${KESTROVA_SOURCE_PGMFILES}")

# The twin-unit input form of the input windows on the offscreen platform.
kestrova_test(test_twin_unit_form SOURCES test_twin_unit_form.cpp qt_test_app.cpp test_files.cpp
  LIBS shell Qt6::Test QT)

# The cell grid of the data-base windows on the offscreen platform.
kestrova_test(test_cell_grid SOURCES test_cell_grid.cpp LIBS shell QT)
