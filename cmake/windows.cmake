# The Win32 program, its test peers and the tests that run under Wine.
add_compile_options(-Wall -Wextra)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501)
set(STATIC_LINK -static -static-libgcc -static-libstdc++)

file(GLOB SHELL_SOURCES CONFIGURE_DEPENDS platform/win32/*.cpp ui/win32/*.cpp)
add_library(tarvolin_shell STATIC ${SHELL_SOURCES})
target_link_libraries(tarvolin_shell PUBLIC tarvolin_core comctl32 comdlg32 user32 gdi32 kernel32)

file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp app/*.rc)
add_executable(tarvolin WIN32 ${APP_SOURCES})
target_link_libraries(tarvolin PRIVATE tarvolin_shell)
target_link_options(tarvolin PRIVATE ${STATIC_LINK})

# GoogleTest built from the Debian source package with the cross compiler.
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

if(EXISTS ${CMAKE_SOURCE_DIR}/tools/CMakeLists.txt)
    add_subdirectory(tools)
endif()

# Contract tests of the Win32 seams, run under Wine.
file(GLOB WINE_TEST_SOURCES CONFIGURE_DEPENDS tests/wine/*.cpp tests/support/*.cpp tests/contract/*_win32.cpp)
add_executable(tarvolin_wine_tests ${WINE_TEST_SOURCES})
target_link_libraries(tarvolin_wine_tests PRIVATE tarvolin_shell gtest_main)
target_link_options(tarvolin_wine_tests PRIVATE ${STATIC_LINK})
add_test(NAME wine_contract_tests COMMAND tarvolin_wine_tests)
if(TARGET standin)
    add_dependencies(tarvolin_wine_tests standin)
endif()

# Benchmarks: every bench/*_win32.cpp is a program of its own, run by hand under Wine.
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*_win32.cpp)
file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
foreach(src ${BENCH_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src} ${SUPPORT_SOURCES})
    target_link_libraries(${name} PRIVATE tarvolin_shell)
    target_link_options(${name} PRIVATE ${STATIC_LINK})
endforeach()
