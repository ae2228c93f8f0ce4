kestrova_test(test_design
  SOURCES
    test_flash.cpp
    test_stage_model.cpp
    test_ejector_stage.cpp
    test_stage_performance.cpp
    test_ejector_dimensions.cpp
  LIBS design)
