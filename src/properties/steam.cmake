list(APPEND PROPERTIES_SOURCES steam_table.cpp steam_states.cpp)
