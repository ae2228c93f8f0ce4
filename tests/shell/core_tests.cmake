kestrova_test(test_shell_core
  SOURCES test_page_frame.cpp test_settings.cpp
  LIBS shell_core)
