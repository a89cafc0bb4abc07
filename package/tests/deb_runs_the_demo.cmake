# Unpacks the Debian package from PACKAGES into a scratch root in WORK (dpkg -x), checks its
# fields and layout, and runs its gaugebench headless on the demo SCENARIO with the simulator
# folder inside the root: the frame after SECONDS must equal GOLDEN pixel for pixel.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ScriptArguments.cmake)
require_script_arguments(PACKAGES WORK COMPARE SCENARIO GOLDEN SECONDS)
include(${CMAKE_CURRENT_LIST_DIR}/expect_files.cmake)

only_file(deb "${PACKAGES}/*.deb")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/root)

# The libraries the programs and modules load must be the package's dependencies.
execute_process(COMMAND dpkg-deb --field ${deb} Depends OUTPUT_VARIABLE depends
                RESULT_VARIABLE failed)
foreach(library libc6 libstdc\\+\\+6 libsdl2-2\\.0-0 libgif7 zlib1g)
    if(failed OR NOT depends MATCHES "(^|, )${library}( |,|$)")
        message(FATAL_ERROR "${deb} does not depend on ${library}: Depends: ${depends}")
    endif()
endforeach()

run_or_fail("dpkg -x" dpkg -x ${deb} ${WORK}/root)
set(root ${WORK}/root)
expect_files(${root}
    usr/bin/gaugebench usr/bin/insnav usr/bin/insprobe
    usr/include/veldra/veldra_ins_records.h
    usr/lib/veldra/Aircraft/VELDRA_Demo/Panel/panel.cfg
    usr/lib/veldra/Gauges/Ball.gau usr/lib/veldra/Gauges/VELDRA.controls
    usr/lib/veldra/Gauges/VELDRA.gau usr/lib/veldra/Gauges/skytape.gau
    usr/lib/veldra/Sound/TORV_Click1.wav
    usr/share/doc/veldra/README-install.txt usr/share/doc/veldra/copyright
    usr/share/veldra/flightgear/veldra-ins.xml usr/share/veldra/flightgear/veldra-ins-in.xml)

run_or_fail("insprobe --help" ${root}/usr/bin/insprobe --help)
run_or_fail("insnav --help" ${root}/usr/bin/insnav --help)
run_or_fail("the package's gaugebench"
    ${root}/usr/bin/gaugebench --sim-folder ${root}/usr/lib/veldra --headless
    --scenario ${SCENARIO} --seconds ${SECONDS} --png ${WORK}/frame.png)
run_or_fail("comparing the frame with ${GOLDEN}" ${COMPARE} ${WORK}/frame.png ${GOLDEN})
