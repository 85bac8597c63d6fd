# Install rules, the exported CMake package and the pkg-config file: after
# `cmake --install`, a consumer writes find_package(orbel) and links orbel::orbel, or
# asks `pkg-config orbel` for its flags.
include(CMakePackageConfigHelpers)

# The folders of the package files are set in the top-level CMakeLists.txt, where
# the package tests see them too.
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

if(ORBEL_INSTALL_SELFCHECK AND TARGET orbel-selfcheck)
  install(TARGETS orbel-selfcheck RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

# ---- CMake package ----
# A static library on Linux brings ICU to its users' link, and ICU's functions carry
# its major version in their names (u_charType_72): the package checks that the ICU it
# finds has the major version orbel was built with.
if(ORBEL_PLATFORM_BACKEND STREQUAL "portable")
  string(REGEX MATCH "^[0-9]+" ORBEL_ICU_MAJOR "${ICU_VERSION}")
else()
  set(ORBEL_ICU_MAJOR "")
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

# ---- pkg-config ----
# The paths are relative to the file's own folder, so the installed tree can move
# (and `cmake --install --prefix` elsewhere works).
if(IS_ABSOLUTE "${ORBEL_INSTALL_PKGCONFIGDIR}")
  set(ORBEL_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH up "/prefix/${ORBEL_INSTALL_PKGCONFIGDIR}" "/prefix")
  string(REGEX REPLACE "/$" "" up "${up}")
  set(ORBEL_PC_PREFIX "\${pcfiledir}/${up}")
endif()
foreach(dir IN ITEMS LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(ORBEL_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(ORBEL_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
if(BUILD_SHARED_LIBS)
  set(ORBEL_PC_CFLAGS " -DORBEL_SHARED")
else()
  set(ORBEL_PC_CFLAGS "")
endif()
if(ORBEL_PLATFORM_BACKEND STREQUAL "portable")
  set(ORBEL_PC_REQUIRES "Requires.private: icu-uc icu-i18n\n")
  set(ORBEL_PC_LIBS_PRIVATE "-lpthread")
  foreach(library IN LISTS CMAKE_DL_LIBS)
    string(APPEND ORBEL_PC_LIBS_PRIVATE " -l${library}")
  endforeach()
else()
  set(ORBEL_PC_REQUIRES "")
  set(ORBEL_PC_LIBS_PRIVATE "-ladvapi32 -luser32 -loleaut32 -lole32")
endif()
configure_file("${CMAKE_CURRENT_LIST_DIR}/orbel.pc.in" "${PROJECT_BINARY_DIR}/orbel.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/orbel.pc" DESTINATION "${ORBEL_INSTALL_PKGCONFIGDIR}")
