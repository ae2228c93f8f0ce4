list(APPEND SHELL_CORE_SOURCES common_routines.cpp formatting.cpp page_frame.cpp settings.cpp)
list(APPEND SHELL_CORE_SOURCES user_info.cpp registration.cpp program_paths.cpp)
