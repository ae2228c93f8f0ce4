# Staging (one to four stages, interstage searches) and the design run.
list(APPEND DESIGN_SOURCES staging.cpp design_prepare.cpp design_driver.cpp program_data.cpp)
