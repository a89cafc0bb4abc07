# expect_files(<folder> <relative paths...>): fails unless the folder holds exactly these files.
function(expect_files folder)
    file(GLOB_RECURSE found RELATIVE ${folder} ${folder}/*)
    list(SORT found)
    set(expected ${ARGN})
    list(SORT expected)
    if(NOT found STREQUAL expected)
        set(missing ${expected})
        list(REMOVE_ITEM missing ${found})
        set(extra ${found})
        list(REMOVE_ITEM extra ${expected})
        message(FATAL_ERROR "${folder}: missing [${missing}], not expected [${extra}]")
    endif()
endfunction()

# run_or_fail(<what> <command...>): runs the command and fails with its output unless it exits 0.
function(run_or_fail what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT failed EQUAL 0)
        message(FATAL_ERROR "${what} failed (${failed}):\n${output}")
    endif()
endfunction()

# only_file(<variable> <glob>): the one file that matches, or a failure.
function(only_file variable pattern)
    file(GLOB matches ${pattern})
    list(LENGTH matches count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected one file ${pattern}, found [${matches}]")
    endif()
    set(${variable} ${matches} PARENT_SCOPE)
endfunction()
