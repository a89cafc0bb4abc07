# cmake -DCPACK=<cpack> -DCONFIG=<CPackConfig.cmake> -DOUTPUT=<folder> -P make_package.cmake
#
# Makes the build's package afresh in OUTPUT, a folder of the test's own.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ScriptArguments.cmake)
require_script_arguments(CPACK CONFIG OUTPUT)
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${OUTPUT}
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "cpack failed (${failed}):\n${output}")
endif()
