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
