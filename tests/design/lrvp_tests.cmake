kestrova_test(test_lrvp SOURCES test_lrvp_catalog.cpp test_lrvp_selection.cpp test_lrvp_design.cpp
  LIBS jetui_core)
