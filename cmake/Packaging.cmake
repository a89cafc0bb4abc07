# Install rules and the packages made from them (CPack): from the windows preset a ZIP laid out as
# the simulator's folder, natively a Debian package. The files that only the packages carry lie
# in package/.
#
#   cmake --build --preset windows --target package   or   cpack --preset windows
#   cmake --build --preset native --target package    or   cpack --preset native
#
# Both write into build/<preset>/packages/.
set(VELDRA_VERSION 1.0.0)
set(package_files ${PROJECT_SOURCE_DIR}/package)

# Where each kind of file goes. The simulator-like folder holds Gauges/, Sound/ and Aircraft/:
# on Windows the package's own top folder, on Linux /usr/lib/veldra (the bench looks there).
if(WIN32)
    set(programs_folder bin)
    set(sim_folder .)
    set(docs_folder .)
    set(header_folder include)
    set(licence_name LICENSE.txt)
    set(flightgear_folder FlightGear)
    set(programs gaugebench insnav)
    set(text_line_ends CRLF)
else()
    include(GNUInstallDirs)
    set(programs_folder ${CMAKE_INSTALL_BINDIR})
    set(sim_folder lib/veldra) # never lib/<multiarch>: the bench looks in ../lib/veldra
    set(docs_folder ${CMAKE_INSTALL_DATADIR}/doc/veldra)
    set(header_folder ${CMAKE_INSTALL_INCLUDEDIR}/veldra)
    set(licence_name copyright) # Debian's name for a package's licence
    set(flightgear_folder ${CMAKE_INSTALL_DATADIR}/veldra/flightgear)
    set(programs gaugebench insprobe insnav)
    set(text_line_ends UNIX)
endif()

install(TARGETS ${programs} RUNTIME DESTINATION ${programs_folder})
# Modules are LIBRARY targets on every platform, DLLs included.
install(TARGETS veldra_gauge ball_gauge skytape_gauge LIBRARY DESTINATION ${sim_folder}/Gauges)
# Only the bench reads a controls file (to press controls by name); the simulator ignores it.
install(FILES ${PROJECT_SOURCE_DIR}/module/VELDRA.controls DESTINATION ${sim_folder}/Gauges)
install(FILES ${CMAKE_BINARY_DIR}/Sound/TORV_Click1.wav DESTINATION ${sim_folder}/Sound)

# Text files with the platform's line ends (Windows users open them in Notepad, the simulator
# reads panel.cfg), the version filled in.
function(install_text source destination name)
    set(text ${CMAKE_BINARY_DIR}/package-text/${destination}/${name})
    configure_file(${source} ${text} @ONLY NEWLINE_STYLE ${text_line_ends})
    install(FILES ${text} DESTINATION ${destination})
endfunction()
install_text(${package_files}/Aircraft/VELDRA_Demo/Panel/panel.cfg
             ${sim_folder}/Aircraft/VELDRA_Demo/Panel panel.cfg)
install_text(${package_files}/README-install.txt ${docs_folder} README-install.txt)
install_text(${PROJECT_SOURCE_DIR}/LICENSE ${docs_folder} ${licence_name})
# FlightGear's protocol files for insnav --source flightgear: the user copies them into
# FlightGear's Protocol folder.
foreach(protocol veldra-ins.xml veldra-ins-in.xml)
    install_text(${package_files}/flightgear/${protocol} ${flightgear_folder} ${protocol})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/nav/include/veldra_ins_records.h
        DESTINATION ${header_folder})

set(CPACK_PACKAGE_NAME veldra)
set(CPACK_PACKAGE_VERSION ${VELDRA_VERSION})
set(CPACK_PACKAGE_VENDOR "The VELDRA developers")
set(CPACK_PACKAGE_CONTACT "The VELDRA developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "INS control and display unit, sideslip ball and HUD heading tape gauges, with a gauge bench")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES TRUE) # the modules and programs, without their debug information
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME VELDRA-${VELDRA_VERSION}-windows)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION misc)
    # Library packages from what the programs and modules link (dpkg-shlibdeps, in dpkg-dev).
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
        "Three gauge modules (VELDRA, Ball, skytape) built for Linux, the gaugebench program that\
 loads and drives them as the simulator's panel system would, and the insprobe and insnav tools\
 for VELDRA's shared INS records.")
endif()
include(CPack)

if(BUILD_TESTING AND NOT VELDRA_SANITIZE AND NOT VELDRA_FUZZ)
    add_subdirectory(${package_files}/tests ${CMAKE_BINARY_DIR}/package-tests)
endif()
