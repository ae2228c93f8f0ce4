# pump tests
