# add_gauge_test(<target> SOURCES <files...> [LIBRARIES <libs...>] [WORKING_DIRECTORY <dir>]
#                [DEFINITIONS <defs...>] [DEPENDS <targets...>]
#                [ONE_ENTRY <test name>] [UNDER_XVFB] [ENVIRONMENT <var=value...>]
#                [RESOURCE_LOCK <name>])
#
# A GoogleTest program. Natively every test case is its own CTest entry; on Windows the whole
# program is one entry, since each start of wine costs about half a second. ONE_ENTRY makes it
# one entry of that name everywhere, for programs whose cases share one setting: UNDER_XVFB runs
# it under xvfb-run with a screen of its own (the window's tests), ENVIRONMENT and RESOURCE_LOCK
# are set on it.
#
# Without WORKING_DIRECTORY, every test case runs in a folder of its own,
# <build>/test-folders/<target>/<Suite.Name>, which it finds empty; tests that run at once never
# share files. A given WORKING_DIRECTORY is shared by the program's tests, as it was asked for.
# DEFINITIONS are the program's compile definitions; DEPENDS are built before it (the modules and
# programs its tests run).
include(GoogleTest)

function(add_gauge_test target)
    cmake_parse_arguments(ARG "UNDER_XVFB" "WORKING_DIRECTORY;ONE_ENTRY;RESOURCE_LOCK"
                          "SOURCES;LIBRARIES;DEFINITIONS;DEPENDS;ENVIRONMENT" ${ARGN})
    if((ARG_UNDER_XVFB OR ARG_ENVIRONMENT OR ARG_RESOURCE_LOCK) AND NOT ARG_ONE_ENTRY)
        message(FATAL_ERROR "add_gauge_test(${target}): UNDER_XVFB, ENVIRONMENT and "
                            "RESOURCE_LOCK need ONE_ENTRY")
    endif()
    set(sources ${ARG_SOURCES})
    if(NOT ARG_WORKING_DIRECTORY)
        set(ARG_WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/test-folders/${target})
        file(MAKE_DIRECTORY ${ARG_WORKING_DIRECTORY})
        list(APPEND sources ${PROJECT_SOURCE_DIR}/cmake/testing/own_test_folder.cpp)
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(ARG_DEFINITIONS)
        target_compile_definitions(${target} PRIVATE ${ARG_DEFINITIONS})
    endif()
    if(ARG_DEPENDS)
        add_dependencies(${target} ${ARG_DEPENDS})
    endif()
    if(ARG_ONE_ENTRY)
        # A target name as the command runs through the cross build's emulator.
        set(command ${target})
        if(ARG_UNDER_XVFB)
            find_program(XVFB_RUN xvfb-run REQUIRED) # cmake/install-packages.sh installs it
            set(command ${XVFB_RUN} -a -s "-screen 0 1024x768x24" $<TARGET_FILE:${target}>)
        endif()
        add_test(NAME ${ARG_ONE_ENTRY} COMMAND ${command}
                 WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
        if(ARG_ENVIRONMENT)
            set_tests_properties(${ARG_ONE_ENTRY} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
        endif()
        if(ARG_RESOURCE_LOCK)
            set_tests_properties(${ARG_ONE_ENTRY} PROPERTIES RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
        endif()
    elseif(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
    else()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                             WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
    endif()
endfunction()
