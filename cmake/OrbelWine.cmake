# Runs the cross-built Windows programs (tests, the self-check program) under Wine.
# Generates <build>/wine-run, a wrapper that gives Wine its own prefix inside the
# build tree, and makes it the emulator through which CTest starts every program.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  return()  # the user brought an emulator of their own
endif()

find_program(ORBEL_WINE wine)
find_program(ORBEL_WINESERVER wineserver)
find_program(ORBEL_WINEBOOT wineboot)
if(NOT ORBEL_WINE OR NOT ORBEL_WINESERVER OR NOT ORBEL_WINEBOOT)
  message(WARNING "Wine not found: the Windows tests will not run (run scripts/setup.sh)")
  return()
endif()

set(ORBEL_WINE_PREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH
  "Wine prefix in which the tests of this build tree run")
set(ORBEL_WINE_RUN "${CMAKE_BINARY_DIR}/wine-run")
configure_file("${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in" "${ORBEL_WINE_RUN}" @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                   WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${ORBEL_WINE_RUN}")

# A CTest fixture: the prefix is made and a persistent wineserver started before the
# first Windows test, and the server stopped after the last one, also when CTest runs
# a subset of the tests. Tests that start programs under Wine opt in through
# orbel_require_wine(<test>...).
set(ORBEL_WINE_FIXTURE orbel-wine)

function(orbel_add_wine_fixture)
  add_test(NAME orbel-wine-start COMMAND "${ORBEL_WINE_RUN}" --start)
  set_tests_properties(orbel-wine-start PROPERTIES FIXTURES_SETUP ${ORBEL_WINE_FIXTURE})
  add_test(NAME orbel-wine-stop COMMAND "${ORBEL_WINE_RUN}" --stop)
  set_tests_properties(orbel-wine-stop PROPERTIES FIXTURES_CLEANUP ${ORBEL_WINE_FIXTURE})
endfunction()
