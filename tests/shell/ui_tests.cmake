# The user information, registration request and program folders (headless).
kestrova_test(test_shell_user
  SOURCES user_info_test.cpp registration_test.cpp program_paths_test.cpp test_files.cpp
  LIBS shell_core)

# The main window, window switching, About, user information window and help
# on the offscreen platform.
kestrova_test(test_shell_ui
  SOURCES placement_test.cpp window_switching_test.cpp main_form_test.cpp
          user_data_form_test.cpp qt_test_app.cpp test_files.cpp
  LIBS shell QT)

# Renders the windows to PNG and the registration request to PDF for a look
# (scripts/render_shell.sh); not a test.
add_executable(render_shell ${CMAKE_CURRENT_LIST_DIR}/render_shell.cpp)
target_link_libraries(render_shell PRIVATE shell)
target_compile_definitions(render_shell PRIVATE KESTROVA_PGMFILES_DIR="${KESTROVA_SOURCE_PGMFILES}")
