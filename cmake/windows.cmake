# The Win32 program, its test peers and the tests that run under Wine.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501)
set(STATIC_LINK -static -static-libgcc -static-libstdc++)

target_link_libraries(tarvolin_platform PUBLIC user32 kernel32 shell32 ole32)
target_link_libraries(tarvolin_ui PUBLIC comctl32 comdlg32 user32 gdi32 shell32)

# The version of project() as the About box and the version resource write it.
configure_file(app/version.h.in ${CMAKE_BINARY_DIR}/generated/tarvolin_version.h @ONLY)
target_include_directories(tarvolin_ui PRIVATE ${CMAKE_BINARY_DIR}/generated)

file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp app/*.rc)
add_executable(tarvolin WIN32 ${APP_SOURCES})
target_link_libraries(tarvolin PRIVATE tarvolin_ui)
# wWinMain: the entry point of a program that takes its command line in UTF-16.
target_link_options(tarvolin PRIVATE ${STATIC_LINK} -municode)
# The program ships stripped; its symbols stay beside it in tarvolin.debug, which
# the program names (a debug link) for a debugger to find.
add_custom_command(TARGET tarvolin POST_BUILD
    COMMAND ${TARVOLIN_MINGW_CPU}-w64-mingw32-objcopy --only-keep-debug tarvolin.exe tarvolin.debug
    COMMAND ${TARVOLIN_MINGW_CPU}-w64-mingw32-objcopy --strip-debug --add-gnu-debuglink=tarvolin.debug tarvolin.exe
    WORKING_DIRECTORY $<TARGET_FILE_DIR:tarvolin>
    VERBATIM)

# The program's icon, drawn by a script at build time; windres finds it on the include path.
enable_language(RC)
set(TARVOLIN_ICON ${CMAKE_BINARY_DIR}/icon/tarvolin.ico)
add_custom_command(OUTPUT ${TARVOLIN_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
    COMMAND bash ${CMAKE_SOURCE_DIR}/app/make_icon.sh ${TARVOLIN_ICON}
    DEPENDS ${CMAKE_SOURCE_DIR}/app/make_icon.sh)
set_source_files_properties(${CMAKE_SOURCE_DIR}/app/tarvolin.rc PROPERTIES OBJECT_DEPENDS ${TARVOLIN_ICON})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/app/tarvolin.rc APPEND PROPERTY OBJECT_DEPENDS
    ${CMAKE_SOURCE_DIR}/app/tarvolin.manifest ${CMAKE_BINARY_DIR}/generated/tarvolin_version.h)
target_include_directories(tarvolin PRIVATE ${CMAKE_BINARY_DIR}/icon ${CMAKE_BINARY_DIR}/generated ${CMAKE_SOURCE_DIR}/app)

# GoogleTest built from the Debian source package with the cross compiler.
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
find_path(GOOGLETEST_SOURCE_DIR CMakeLists.txt PATHS /usr/src/googletest /usr/src/gtest NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
if(NOT GOOGLETEST_SOURCE_DIR)
    message(FATAL_ERROR "GoogleTest's sources were not found: install the package googletest (bash scripts/setup.sh)")
endif()
add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_subdirectory(tools)

# Contract tests of the Win32 seams, run under Wine.
file(GLOB WINE_TEST_SOURCES CONFIGURE_DEPENDS tests/wine/*.cpp tests/contract/*_win32.cpp)
add_executable(tarvolin_wine_tests ${WINE_TEST_SOURCES})
target_link_libraries(tarvolin_wine_tests PRIVATE tarvolin_ui tarvolin_test_support uidriver gtest_main)
target_link_options(tarvolin_wine_tests PRIVATE ${STATIC_LINK})
add_dependencies(tarvolin_wine_tests standin)

# End-to-end tests: the real tarvolin.exe, copied into a fresh directory for each
# test, driven through its window by the UI driver. They share the player's fixed
# path in the Wine prefix, so they run one after another in one program.
# The test programs run under Wine through scripts/gtest_run.py, one process each.
file(GLOB E2E_SOURCES CONFIGURE_DEPENDS tests/e2e/*.cpp)
add_executable(tarvolin_e2e_tests ${E2E_SOURCES})
target_link_libraries(tarvolin_e2e_tests PRIVATE uidriver tarvolin_ui gtest_main version)
target_include_directories(tarvolin_e2e_tests PRIVATE ${CMAKE_BINARY_DIR}/generated)
target_link_options(tarvolin_e2e_tests PRIVATE ${STATIC_LINK})
add_dependencies(tarvolin_e2e_tests tarvolin standin)
target_compile_definitions(tarvolin_e2e_tests PRIVATE TARVOLIN_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")

# Benchmarks: every bench/*_win32.cpp is a program of its own, run by hand under Wine.
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*_win32.cpp)
foreach(src ${BENCH_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE tarvolin_ui tarvolin_test_support uidriver)
    target_link_options(${name} PRIVATE ${STATIC_LINK})
    # One header compile for all of them: each is a single file over the same headers.
    if(NOT DEFINED bench_pch)
        set(bench_pch ${name})
        target_precompile_headers(${name} PRIVATE <windows.h> <string> <vector>)
    else()
        target_precompile_headers(${name} REUSE_FROM ${bench_pch})
    endif()
endforeach()
target_link_libraries(fit_win32 PRIVATE psapi)
target_link_libraries(listbox_fill_win32 PRIVATE psapi)
target_link_libraries(list_memory_win32 PRIVATE psapi)
# The start-up benchmark's baseline is a window program like tarvolin.exe.
set_target_properties(baseline_window_win32 PROPERTIES WIN32_EXECUTABLE ON)

# Each test program compiles the system's and GoogleTest's headers once, not once per file,
# and the tests' own code and GoogleTest unoptimised: they wait on the program under test.
foreach(tests tarvolin_e2e_tests tarvolin_wine_tests)
    target_precompile_headers(${tests} PRIVATE <windows.h> <gtest/gtest.h> <string> <vector>)
endforeach()
foreach(tests tarvolin_e2e_tests tarvolin_wine_tests standin_tests gtest gtest_main)
    target_compile_options(${tests} PRIVATE -O0)
endforeach()
