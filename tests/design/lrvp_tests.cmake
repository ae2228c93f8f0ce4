kestrova_test(test_lrvp SOURCES test_lrvp_catalog.cpp test_lrvp_selection.cpp LIBS design)
