# Shell-and-tube condensers: bundle geometry, vapour and water passages,
# surface sizing and outline dimensions.
kestrova_test(test_shell_tube
  SOURCES
    test_shell_tube_geometry.cpp
    test_shell_tube_design.cpp
    test_shell_tube_outline.cpp
    test_shell_tube_water.cpp
  LIBS design)
