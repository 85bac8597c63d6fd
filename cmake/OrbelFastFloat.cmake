# The header-only correctly rounded decimal-to-binary parser (Debian package
# libfast-float-dev) that the numeric parsers build on. Its headers are copied into
# the build tree, so that the cross build can include them without putting the
# host's /usr/include on its search path.
find_path(ORBEL_FAST_FLOAT_DIR fast_float/fast_float.h
  PATHS /usr/include /usr/local/include
  NO_CMAKE_FIND_ROOT_PATH)
if(NOT ORBEL_FAST_FLOAT_DIR)
  message(FATAL_ERROR "fast_float/fast_float.h not found: install libfast-float-dev (scripts/setup.sh)")
endif()
set(ORBEL_FAST_FLOAT_INCLUDE "${CMAKE_BINARY_DIR}/vendor/fast_float-include")
file(COPY "${ORBEL_FAST_FLOAT_DIR}/fast_float" DESTINATION "${ORBEL_FAST_FLOAT_INCLUDE}")
