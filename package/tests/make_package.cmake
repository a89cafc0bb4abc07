# cmake -DCPACK=<cpack> -DCONFIG=<CPackConfig.cmake> -DOUTPUT=<folder> -P make_package.cmake
#
# Makes the build's package afresh in OUTPUT, a folder of the test's own.
foreach(name CPACK CONFIG OUTPUT)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "make_package.cmake needs -D${name}=...")
    endif()
endforeach()
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${OUTPUT}
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "cpack failed (${failed}):\n${output}")
endif()
