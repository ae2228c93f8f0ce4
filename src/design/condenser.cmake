# Condenser design: the frame, the condensing curve and zones, the zone
# areas, the tube-side water correlations and the direct-contact tables.
list(APPEND DESIGN_SOURCES
  condenser_fault.cpp
  condenser_design.cpp
  condenser_connections.cpp
  condensing_curve.cpp
  zone_areas.cpp
  tube_side.cpp
  barometric.cpp
  direct_contact.cpp)
