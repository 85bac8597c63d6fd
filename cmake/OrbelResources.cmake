# The embedded message table: tools/resgen/resgen.py turns data/strings.txt into
# the strings.resources image and a C++ source that embeds it, both in the build
# tree. The generator needs only a host Python, so the cross build runs it too.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

set(ORBEL_RESOURCES_SOURCE "${PROJECT_SOURCE_DIR}/data/strings.txt")
set(ORBEL_RESOURCES_GENERATOR "${PROJECT_SOURCE_DIR}/tools/resgen/resgen.py")
set(ORBEL_RESOURCES_DIR "${CMAKE_BINARY_DIR}/generated")
set(ORBEL_RESOURCES_IMAGE "${ORBEL_RESOURCES_DIR}/strings.resources")
set(ORBEL_RESOURCES_CPP "${ORBEL_RESOURCES_DIR}/StringsImage.cpp")

file(MAKE_DIRECTORY "${ORBEL_RESOURCES_DIR}")
add_custom_command(
  OUTPUT "${ORBEL_RESOURCES_IMAGE}" "${ORBEL_RESOURCES_CPP}"
  COMMAND "${Python3_EXECUTABLE}" "${ORBEL_RESOURCES_GENERATOR}" "${ORBEL_RESOURCES_SOURCE}"
          --resources "${ORBEL_RESOURCES_IMAGE}"
          --cpp "${ORBEL_RESOURCES_CPP}"
          --source-name data/strings.txt
  DEPENDS "${ORBEL_RESOURCES_SOURCE}" "${ORBEL_RESOURCES_GENERATOR}"
  COMMENT "Generating the embedded message table strings.resources"
  VERBATIM)

target_sources(orbel_core PRIVATE "${ORBEL_RESOURCES_CPP}")
