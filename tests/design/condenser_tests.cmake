# Condenser design: tables, correlations, condensing curve and the frame.
kestrova_test(test_condenser
  SOURCES
    test_condenser_tables.cpp
    test_condenser_correlations.cpp
    test_condenser_curve.cpp
    test_condenser_design.cpp
  LIBS design)
