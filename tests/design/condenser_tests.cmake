# condenser tests
