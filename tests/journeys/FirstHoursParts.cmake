# The first hours are played in parts, each a journey that begins where the one before it left the hero
# (FirstHoursTest.cpp). Here ctest runs them in their order, and a part whose forerunner failed is not run: it is
# reported as not run, and fails the run.
set_tests_properties(Journey.FirstHoursFromTheRegistrationToLevel6 PROPERTIES FIXTURES_SETUP firstHoursAtLevel6)
set_tests_properties(Journey.FirstHoursFromLevel6ToLevel10 PROPERTIES FIXTURES_REQUIRED firstHoursAtLevel6
                     FIXTURES_SETUP firstHoursAtLevel10)
set_tests_properties(Journey.FirstHoursFromLevel10ToLevel13 PROPERTIES FIXTURES_REQUIRED firstHoursAtLevel10
                     FIXTURES_SETUP firstHoursAtLevel13)
set_tests_properties(Journey.FirstHoursFromLevel13ThroughThePetsToLevel16 PROPERTIES FIXTURES_REQUIRED
                     firstHoursAtLevel13)
