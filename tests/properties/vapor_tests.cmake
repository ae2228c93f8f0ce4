# vapor tests
kestrova_test(test_vapor
  SOURCES test_vapor_database.cpp test_udv_database.cpp test_constant_tables.cpp test_water_pipe.cpp
  LIBS properties)
# The shipped data base is checked against the sources it was generated from.
target_compile_definitions(test_vapor PRIVATE
  KESTROVA_PSAT_DATAGEN_DIR="${CMAKE_SOURCE_DIR}/datagen/psat")
# The checked-in data base, its listings and the reference pressures above are
# what the generator makes from its sources (Debian's interpreter, as the
# generator's README says).
if(EXISTS /usr/bin/python3)
  kestrova_source_check(psat_generator_check
    /usr/bin/python3 ${CMAKE_SOURCE_DIR}/datagen/psat/generate_psat.py --check)
endif()
