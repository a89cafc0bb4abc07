# add_gauge_test(<target> SOURCES <files...> [LIBRARIES <libs...>] [WORKING_DIRECTORY <dir>])
#
# A GoogleTest program. Natively every test case is its own CTest entry; on Windows the whole
# program is one entry, since each start of wine costs about half a second.
#
# Without WORKING_DIRECTORY, every test case runs in a folder of its own,
# <build>/test-folders/<target>/<Suite.Name>, which it finds empty; tests that run at once never
# share files. A given WORKING_DIRECTORY is shared by the program's tests, as it was asked for.
include(GoogleTest)

function(add_gauge_test target)
    cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "SOURCES;LIBRARIES" ${ARGN})
    set(sources ${ARG_SOURCES})
    if(NOT ARG_WORKING_DIRECTORY)
        set(ARG_WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/test-folders/${target})
        file(MAKE_DIRECTORY ${ARG_WORKING_DIRECTORY})
        list(APPEND sources ${PROJECT_SOURCE_DIR}/cmake/testing/own_test_folder.cpp)
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
    else()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                             WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
    endif()
endfunction()
