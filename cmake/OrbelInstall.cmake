# Install rules and the exported CMake package: after `cmake --install`, a consumer
# writes find_package(orbel) and links orbel::orbel.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ORBEL_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/orbel" CACHE STRING
  "Install folder of orbel's CMake package files, relative to the prefix")

# The layers are object libraries combined into orbel: one library file is installed.
install(TARGETS orbel
  EXPORT orbelTargets
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
  FILES_MATCHING PATTERN "*.h")

if(TARGET orbel-selfcheck)
  install(TARGETS orbel-selfcheck RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

install(EXPORT orbelTargets
  NAMESPACE orbel::
  DESTINATION "${ORBEL_INSTALL_CMAKEDIR}")
configure_package_config_file(
  "${CMAKE_CURRENT_LIST_DIR}/orbelConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/orbelConfig.cmake"
  INSTALL_DESTINATION "${ORBEL_INSTALL_CMAKEDIR}")
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/orbelConfigVersion.cmake"
  COMPATIBILITY SameMinorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/orbelConfig.cmake"
  "${PROJECT_BINARY_DIR}/orbelConfigVersion.cmake"
  DESTINATION "${ORBEL_INSTALL_CMAKEDIR}")
