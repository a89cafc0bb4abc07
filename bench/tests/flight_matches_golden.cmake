# Flies SCENARIO on gaugebench's default panel, the example aircraft's panel.cfg (through RUNNER,
# the emulator of a cross build), to each of TIMES simulated seconds, one headless run per time,
# and compares each last frame pixel for pixel with GOLDEN_DIR/flight-<seconds>.png.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ScriptArguments.cmake)
require_script_arguments(BENCH COMPARE SCENARIO TIMES GOLDEN_DIR OUTPUT_DIR)

# Natively each run gets a /dev/shm of its own, so no other run of the default block names (in
# this tree or another) meets this flight's INS. Without unshare the test's resource lock keeps
# this build's tests apart.
set(private_shm)
if(NOT RUNNER)
    execute_process(COMMAND unshare --mount true RESULT_VARIABLE unshare_result
                    OUTPUT_QUIET ERROR_QUIET)
    if(unshare_result EQUAL 0)
        set(private_shm unshare --mount sh -c
            "mount -t tmpfs -o mode=1777 none /dev/shm && exec \"$0\" \"$@\"")
    endif()
endif()

file(MAKE_DIRECTORY ${OUTPUT_DIR})
string(REPLACE "," ";" TIMES "${TIMES}")
list(GET TIMES 0 first_time)
set(failures "")
foreach(seconds ${TIMES})
    # Natively the first run does not say --headless: with no display named (the test's
    # environment names none) the bench runs headless by itself, as over ssh.
    set(headless --headless)
    if(NOT RUNNER AND seconds EQUAL first_time)
        set(headless)
    endif()
    set(output ${OUTPUT_DIR}/flight-${seconds}.png)
    set(golden ${GOLDEN_DIR}/flight-${seconds}.png)
    file(REMOVE ${output})
    execute_process(
        COMMAND ${private_shm} ${RUNNER} ${BENCH} --scenario ${SCENARIO} ${headless}
                --seconds ${seconds} --png ${output}
        RESULT_VARIABLE bench_result
        ERROR_VARIABLE bench_errors)
    if(NOT bench_result EQUAL 0)
        message(FATAL_ERROR "gaugebench failed at ${seconds} s (${bench_result}): ${bench_errors}")
    endif()
    # The route's clicks are not heard in a headless run, nor said to fail (the emulator of a
    # cross build has its own things to say).
    if(NOT RUNNER AND NOT bench_errors STREQUAL "")
        message(FATAL_ERROR "the headless run at ${seconds} s said:\n${bench_errors}")
    endif()
    execute_process(
        COMMAND ${RUNNER} ${COMPARE} ${output} ${golden}
        RESULT_VARIABLE compare_result
        OUTPUT_VARIABLE compare_output
        ERROR_VARIABLE compare_output)
    if(NOT compare_result EQUAL 0)
        string(APPEND failures "\n${output} differs from ${golden}: ${compare_output}")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "the flight's frames differ from the goldens:${failures}")
endif()
