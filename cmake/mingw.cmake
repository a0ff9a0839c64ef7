# What the two MinGW-w64 toolchain files share: cross-compile for Windows with
# the compilers of the processor they name; tests run under Wine.
# Set before including: TARVOLIN_MINGW_CPU (i686, x86_64) and TARVOLIN_WINE.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TARVOLIN_MINGW_CPU})
set(CMAKE_C_COMPILER ${TARVOLIN_MINGW_CPU}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVOLIN_MINGW_CPU}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${TARVOLIN_MINGW_CPU}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TARVOLIN_MINGW_CPU}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVOLIN_WINE})
