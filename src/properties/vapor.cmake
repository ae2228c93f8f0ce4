list(APPEND PROPERTIES_SOURCES
  vapor_database.cpp
  udv_database.cpp
  program_constants.cpp
  design_curves.cpp
  water_pipe.cpp)
