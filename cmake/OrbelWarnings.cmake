# Warning flags shared by every target of the project.
add_library(orbel_warnings INTERFACE)
target_compile_options(orbel_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(ORBEL_WERROR)
  target_compile_options(orbel_warnings INTERFACE -Werror)
endif()
