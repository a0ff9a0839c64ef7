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
gtest_discover_tests(tarvolin_tests DISCOVERY_TIMEOUT 60)
