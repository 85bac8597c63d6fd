# Cross build for 32-bit Windows with Debian's mingw-w64 toolchain.
# The "-posix" compilers use the winpthreads threading model, which std::mutex and
# std::thread need; the "-win32" ones lack them. The runtime is linked statically so
# that the executables run under Wine (or on Windows) without any DLL beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ORBEL_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${ORBEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORBEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORBEL_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORBEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
