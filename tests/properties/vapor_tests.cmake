# vapor tests
kestrova_test(test_vapor
  SOURCES test_vapor_database.cpp test_udv_database.cpp test_constant_tables.cpp test_water_pipe.cpp
  LIBS properties)
# The shipped data base is checked against the sources it was generated from.
target_compile_definitions(test_vapor PRIVATE
  KESTROVA_PSAT_DATAGEN_DIR="${CMAKE_SOURCE_DIR}/datagen/psat")
