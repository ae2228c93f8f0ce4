list(APPEND DESIGN_SOURCES
  design_model.cpp
  flash.cpp
  lookup_messages.cpp
  stage_model.cpp
  ejector_stage.cpp
  stage_performance.cpp
  ejector_dimensions.cpp
  motive_steam_range.cpp)
