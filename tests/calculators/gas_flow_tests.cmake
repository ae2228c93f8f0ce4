# core tests: the gas flow converter's arithmetic
kestrova_test(test_gas_flow SOURCES test_gas_flow.cpp LIBS calculators_core design)
# ui tests: the gas flow converter window
find_package(Qt6 REQUIRED COMPONENTS Test)
kestrova_test(test_GasMassVol SOURCES test_GasMassVol.cpp LIBS calculators Qt6::Test QT)
