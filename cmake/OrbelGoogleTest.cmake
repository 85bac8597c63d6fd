# GoogleTest is compiled from the sources of Debian's googletest package for
# every target, so that the cross build and the sanitizer build use the same
# flags as the code under test.
if(NOT TARGET GTest::gtest)
  set(ORBEL_GOOGLETEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources")
  if(NOT EXISTS "${ORBEL_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest sources not found in ${ORBEL_GOOGLETEST_SOURCE_DIR} "
                        "(install Debian's googletest package)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  if(WIN32)
    # On Windows GoogleTest uses the Win32 threading primitives; left alone, its
    # CMake would find mingw's winpthreads too and build against both.
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  add_subdirectory("${ORBEL_GOOGLETEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest's own CMake defines the GTest::gtest, GTest::gtest_main and GTest::gmock
  # aliases (and GTest::gmock_main).
endif()
include(GoogleTest)

# Marks tests that start programs under Wine as users of the Wine fixture
# (prefix and persistent wineserver, see OrbelWine.cmake); does nothing natively.
function(orbel_require_wine)
  if(ORBEL_WINE_FIXTURE)
    set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED ${ORBEL_WINE_FIXTURE})
  endif()
endfunction()

function(orbel_add_gtest target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    orbel_require_wine(${target})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
