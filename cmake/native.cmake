# Native build of the core and its unit tests.
option(TARVOLIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

target_compile_options(tarvolin_core PRIVATE -Wall -Wextra -Werror)
if(TARVOLIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB TEST_SOURCES CONFIGURE_DEPENDS
    tests/unit/*.cpp tests/support/*.cpp tests/contract/*_native.cpp)
add_executable(tarvolin_tests ${TEST_SOURCES})
target_compile_options(tarvolin_tests PRIVATE -Wall -Wextra -Werror)
target_link_libraries(tarvolin_tests PRIVATE tarvolin_core GTest::gtest_main)
target_compile_definitions(tarvolin_tests PRIVATE TARVOLIN_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
gtest_discover_tests(tarvolin_tests DISCOVERY_TIMEOUT 60)

# Benchmarks: one program per bench/*_bench.cpp, named tarvolin_bench_<name>.
# Built with everything, run by hand (BENCHMARKS.md), never by the tests.
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*_bench.cpp)
file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
foreach(source ${BENCH_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "_bench$" "" name ${name})
    add_executable(tarvolin_bench_${name} ${source} ${SUPPORT_SOURCES})
    target_compile_options(tarvolin_bench_${name} PRIVATE -Wall -Wextra -Werror)
    target_link_libraries(tarvolin_bench_${name} PRIVATE tarvolin_core)
endforeach()
