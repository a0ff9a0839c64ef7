# Cross-compile for 32-bit Windows with MinGW-w64; tests run under Wine.
set(TARVOLIN_MINGW_CPU i686)
set(TARVOLIN_WINE /usr/lib/wine/wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
