# Unpacks the Windows ZIP from PACKAGES into WORK, checks its layout and its stripped modules, and
# runs its bench (through RUNNER, wine) from another folder on the demo SCENARIO: the frame after
# SECONDS must equal GOLDEN, the native build's render of the same panel, pixel for pixel.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ScriptArguments.cmake)
require_script_arguments(PACKAGES WORK RUNNER OBJDUMP COMPARE SCENARIO GOLDEN SECONDS)
include(${CMAKE_CURRENT_LIST_DIR}/expect_files.cmake)

only_file(zip "${PACKAGES}/*.zip")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/unpacked ${WORK}/elsewhere)
file(ARCHIVE_EXTRACT INPUT ${zip} DESTINATION ${WORK}/unpacked)
only_file(top "${WORK}/unpacked/*")

expect_files(${top}
    Aircraft/VELDRA_Demo/Panel/panel.cfg
    FlightGear/veldra-ins.xml FlightGear/veldra-ins-in.xml
    Gauges/Ball.gau Gauges/VELDRA.controls Gauges/VELDRA.gau Gauges/skytape.gau
    LICENSE.txt README-install.txt Sound/TORV_Click1.wav
    bin/gaugebench.exe bin/insnav.exe
    include/veldra_ins_records.h)

# Stripped, and no larger than they must be: a module that links a runtime it never calls again
# grows past these bounds.
foreach(module_limit VELDRA.gau:409600 Ball.gau:65536 skytape.gau:65536)
    string(REPLACE ":" ";" module_limit ${module_limit})
    list(GET module_limit 0 module)
    list(GET module_limit 1 limit)
    file(SIZE ${top}/Gauges/${module} size)
    if(size GREATER limit)
        message(FATAL_ERROR "${module} is ${size} bytes, more than ${limit}")
    endif()
    execute_process(COMMAND ${OBJDUMP} -t ${top}/Gauges/${module} OUTPUT_VARIABLE symbols)
    if(NOT symbols MATCHES "no symbols")
        message(FATAL_ERROR "${module} in the ZIP still has its symbol table: not stripped")
    endif()
    message(STATUS "${module}: ${size} bytes, stripped")
endforeach()

# The bench finds the simulator folder above its bin folder, wherever it is started from.
run_or_fail("insnav --help" ${RUNNER} ${top}/bin/insnav.exe --help)
execute_process(
    COMMAND ${RUNNER} ${top}/bin/gaugebench.exe --headless --scenario ${SCENARIO}
            --seconds ${SECONDS} --png ${WORK}/frame.png
    WORKING_DIRECTORY ${WORK}/elsewhere
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT failed EQUAL 0)
    message(FATAL_ERROR "the ZIP's gaugebench failed (${failed}):\n${output}")
endif()
run_or_fail("comparing the frame with ${GOLDEN}" ${RUNNER} ${COMPARE} ${WORK}/frame.png ${GOLDEN})
