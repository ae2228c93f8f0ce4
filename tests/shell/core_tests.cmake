kestrova_test(test_shell_core
  SOURCES test_common_routines.cpp test_formatting.cpp test_page_frame.cpp test_settings.cpp
  LIBS shell_core)
