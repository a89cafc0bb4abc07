# Runs gaugebench headless on PANEL and SCENARIO (through RUNNER, the emulator of a cross build)
# and compares its last frame with GOLDEN pixel for pixel.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ScriptArguments.cmake)
require_script_arguments(BENCH COMPARE PANEL SCENARIO GOLDEN OUTPUT)

file(REMOVE ${OUTPUT})
run_or_fail("gaugebench" ${RUNNER} ${BENCH} ${PANEL} --scenario ${SCENARIO} --headless
            --seconds 3 --png ${OUTPUT})
run_or_fail("comparing ${OUTPUT} with ${GOLDEN}" ${RUNNER} ${COMPARE} ${OUTPUT} ${GOLDEN})
