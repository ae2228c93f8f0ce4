# core tests: the tail leg height
kestrova_test(test_tail_leg SOURCES test_tail_leg.cpp LIBS calculators_core)
# ui tests: the tail leg window
find_package(Qt6 REQUIRED COMPONENTS Test)
kestrova_test(test_TailLeg SOURCES test_TailLeg.cpp LIBS calculators Qt6::Test QT)
# core tests: the printed tail leg sketch
kestrova_test(test_tail_leg_print SOURCES test_tail_leg_print.cpp LIBS calculators_core)
