# add_fuzz_target(<target> SOURCES <files...> [LIBRARIES <libs...>] SEEDS <folder>
#                 [DICTIONARY <file>] [RUNS <count>])
#
# A libFuzzer target, built only with VELDRA_FUZZ. Its CTest entry (label "fuzz") runs it for
# VELDRA_FUZZ_RUNS inputs (RUNS for a slower target), starting from the committed seeds; new
# inputs go to a corpus folder in the build tree, so the source tree stays as committed.
# tools/fuzz.sh runs the same targets for as long as asked.
set(VELDRA_FUZZ_RUNS 20000 CACHE STRING "Inputs each fuzz target runs in its CTest entry")

function(add_fuzz_target target)
    if(NOT VELDRA_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "SEEDS;DICTIONARY;RUNS" "SOURCES;LIBRARIES;DEFINITIONS;INCLUDES"
                          ${ARGN})
    if(NOT ARG_RUNS)
        set(ARG_RUNS ${VELDRA_FUZZ_RUNS})
    endif()
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
    target_compile_definitions(${target} PRIVATE VELDRA_LIBFUZZER ${ARG_DEFINITIONS})
    target_include_directories(${target} PRIVATE ${ARG_INCLUDES})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)

    get_filename_component(seeds ${ARG_SEEDS} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(dictionary "")
    if(ARG_DICTIONARY)
        get_filename_component(dictionary ${ARG_DICTIONARY} ABSOLUTE
                               BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    # One line per target for tools/fuzz.sh: name, program, seeds, dictionary.
    set_property(GLOBAL APPEND PROPERTY VELDRA_FUZZ_TARGETS
                 "${target}|$<TARGET_FILE:${target}>|${seeds}|${dictionary}")
    add_test(NAME fuzz_${target}
             COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-fuzz-target.sh $<TARGET_FILE:${target}>
                     ${CMAKE_CURRENT_BINARY_DIR}/${target}-corpus ${seeds} ${ARG_RUNS}
                     "${dictionary}")
    set_tests_properties(fuzz_${target} PROPERTIES LABELS fuzz)
endfunction()

# Writes the list of fuzz targets that tools/fuzz.sh reads; call once, after every folder.
function(write_fuzz_target_list)
    if(NOT VELDRA_FUZZ)
        return()
    endif()
    get_property(lines GLOBAL PROPERTY VELDRA_FUZZ_TARGETS)
    list(JOIN lines "\n" content)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz/targets.txt CONTENT "${content}\n")
endfunction()
