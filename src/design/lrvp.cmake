list(APPEND DESIGN_SOURCES lrvp_catalog.cpp lrvp_selection.cpp)
