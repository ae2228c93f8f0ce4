# shell-and-tube tests
