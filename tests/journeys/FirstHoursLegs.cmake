# The first hours are played in parts, each a journey that begins where the one before it left the hero
# (FirstHoursTest.cpp). Here ctest runs them in their order, and a part whose forerunner failed is not run: it is
# reported as not run, and fails the run.
set(first_hours_legs
    FromTheRegistrationToLevel4
    FromLevel4ToLevel7
    FromLevel7ToLevel10
    FromLevel10ToLevel13
    FromLevel13ToLevel15
    FromLevel15ThroughThePetsToLevel16)
set(first_hours_before "")
foreach(leg IN LISTS first_hours_legs)
  set_tests_properties(Journey.FirstHours${leg} PROPERTIES FIXTURES_SETUP firstHours${leg})
  if(first_hours_before)
    set_tests_properties(Journey.FirstHours${leg} PROPERTIES FIXTURES_REQUIRED firstHours${first_hours_before})
  endif()
  set(first_hours_before ${leg})
endforeach()
