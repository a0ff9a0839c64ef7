# Native build of the core and its unit tests.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB TEST_SOURCES CONFIGURE_DEPENDS tests/unit/*.cpp tests/contract/*_native.cpp)
add_executable(tarvolin_tests ${TEST_SOURCES})
target_link_libraries(tarvolin_tests PRIVATE tarvolin_test_support GTest::gtest_main)
target_compile_definitions(tarvolin_tests PRIVATE TARVOLIN_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
target_precompile_headers(tarvolin_tests PRIVATE <gtest/gtest.h> <string> <vector>)
gtest_discover_tests(tarvolin_tests DISCOVERY_TIMEOUT 60)

# Benchmarks: one program per bench/*_bench.cpp, named tarvolin_bench_<name>.
# Built with everything, run by hand (BENCHMARKS.md), never by the tests.
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*_bench.cpp)
foreach(source ${BENCH_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "_bench$" "" name ${name})
    add_executable(tarvolin_bench_${name} ${source})
    target_link_libraries(tarvolin_bench_${name} PRIVATE tarvolin_test_support)
endforeach()
