kestrova_test(test_steam SOURCES test_steam_table.cpp test_steam_states.cpp LIBS properties)
