# Helpers of the scripts run with cmake -P.

# require_script_arguments(<names...>): a script run with cmake -P stops at once, naming the
# script and the first -D<name>=... its caller left out.
function(require_script_arguments)
    cmake_path(GET CMAKE_SCRIPT_MODE_FILE FILENAME script)
    foreach(name ${ARGN})
        if(NOT DEFINED ${name})
            message(FATAL_ERROR "${script} needs -D${name}=...")
        endif()
    endforeach()
endfunction()

# run_or_fail(<what> <command...>): runs the command and fails with its output unless it exits 0.
function(run_or_fail what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT failed EQUAL 0)
        message(FATAL_ERROR "${what} failed (${failed}):\n${output}")
    endif()
endfunction()
