list(APPEND SHELL_CORE_SOURCES page_frame.cpp settings.cpp)
list(APPEND SHELL_CORE_SOURCES user_info.cpp registration.cpp)
