# Cross-compile for 64-bit Windows with MinGW-w64; tests run under Wine.
set(TARVOLIN_MINGW_CPU x86_64)
set(TARVOLIN_WINE /usr/lib/wine/wine64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
