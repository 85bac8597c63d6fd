# Warning flags shared by every target of the project.
add_library(orbel_warnings INTERFACE)
target_compile_options(orbel_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(ORBEL_WERROR)
  target_compile_options(orbel_warnings INTERFACE -Werror)
  # GCC 12 at -O3 reports overlapping copies inside std::string's operator+ that
  # cannot happen (-Wrestrict false positives of that release): they stay warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(orbel_warnings INTERFACE -Wno-error=restrict)
  endif()
endif()
