# Shell-and-tube condensers: the bundle geometry, the vapour passage, the
# water side, the surface sizing and the outline dimensions.
list(APPEND DESIGN_SOURCES
  shell_tube_geometry.cpp
  baffle_spacing.cpp
  water_side.cpp
  shell_tube_sizing.cpp
  condenser_dimensions.cpp)
