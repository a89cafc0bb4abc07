# cmake -DSOURCE=<source tree> -DWORK=<scratch folder> -DGENERATOR=<generator> -P dependency_check.cmake
#
# Configures SOURCE natively in WORK with --graphviz and checks the stated link graph:
#   - no library of cdu/ or ins/ reaches a target of module/, and ins/ reaches no cdu/ library;
#   - the support layer (support/, with the named shared blocks) reaches no library above it;
#   - no room of the bench reaches the module's state (ins_core) or the module (veldra_core);
#   - the bench's host, rendering and file readers reach nothing of VELDRA's world (flight/,
#     nav/, ins/, the shared blocks, the INS world); rendering and the file readers never reach
#     the host or the front ends; the front ends reach the world only through the host's seam;
#   - the web front end reaches neither the INS world nor a window, and only the programs reach
#     it: the front ends below it know a served page only as the outlet;
#   - gaugebench_plain, the bench without a world, reaches nothing of the INS world;
#   - no runtime library or program (everything but tools and tests) reaches a tools/ library.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G ${GENERATOR} --graphviz=${WORK}/graph.dot
    OUTPUT_QUIET RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
    message(FATAL_ERROR "the throwaway configure failed:\n${errors}")
endif()

# Edges appear as: "node3" -> "node7"  // cdu_core -> ins_core
file(STRINGS ${WORK}/graph.dot edges REGEX "// .+ -> .+")
set(targets "")
foreach(edge IN LISTS edges)
    string(REGEX REPLACE ".*// (.+) -> (.+)$" "\\1;\\2" pair "${edge}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    string(STRIP "${from}" from)
    string(STRIP "${to}" to)
    string(MAKE_C_IDENTIFIER "${from}" key)
    list(APPEND links_${key} ${to})
    list(APPEND targets ${from})
endforeach()
list(REMOVE_DUPLICATES targets)
if(NOT targets)
    message(FATAL_ERROR "the graph holds no link edges: ${WORK}/graph.dot")
endif()

# Everything `target` reaches through stated links.
function(reached target out)
    set(seen "")
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        string(MAKE_C_IDENTIFIER "${current}" key)
        foreach(next IN LISTS links_${key})
            if(NOT next IN_LIST seen)
                list(APPEND seen ${next})
                list(APPEND queue ${next})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

set(problems "")
function(forbid target forbidden why)
    reached(${target} seen)
    foreach(name IN LISTS forbidden)
        if(name IN_LIST seen)
            string(APPEND problems "\n  ${target} reaches ${name}: ${why}")
        endif()
    endforeach()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

set(module_targets veldra_core veldra_gauge)
foreach(cdu_library cdu_core unit_layout)
    forbid(${cdu_library} "${module_targets}" "cdu/ must not depend on module/")
endforeach()
set(bench_rooms bench_render bench_files bench_host bench_frontends bench_window web_frontend
                ins_world gaugebench gaugebench_plain)
foreach(ins_library ins_records ins_core)
    forbid(${ins_library} "${module_targets};cdu_core;unit_layout"
           "ins/ must not depend on cdu/ or module/")
endforeach()
set(above_support panel_records host_calls gauge_skeleton ins_records ins_core wave_reader
                  sound_player unit_layout cdu_core veldra_core nav flight aircraft_sources
                  ${bench_rooms})
foreach(support_library support shared_block command_line)
    forbid(${support_library} "${above_support}" "support/ must not depend on the layers above")
endforeach()
foreach(room IN LISTS bench_rooms)
    forbid(${room} "ins_core;veldra_core;cdu_core" "the bench must not link the module's state")
endforeach()
set(ins_world_targets ins_world aircraft_sources flight nav flight_plans ins_records
                      ins_shared_records shared_block)
foreach(room bench_render bench_files bench_host bench_frontends bench_window web_frontend
             gaugebench_plain)
    forbid(${room} "${ins_world_targets}"
           "only the INS world knows VELDRA's world; the rest of the bench runs any gauge")
endforeach()
foreach(room bench_render bench_files)
    forbid(${room} "bench_host;bench_frontends;bench_window;web_frontend"
           "rendering and the file readers lie below the host and the front ends")
endforeach()
forbid(bench_host "bench_frontends;bench_window;web_frontend" "the host knows no front end")
foreach(room bench_frontends bench_window)
    forbid(${room} "web_frontend" "the front ends know a served page only as the outlet")
endforeach()
forbid(web_frontend "bench_window" "the served page is a front end beside the window")
forbid(aircraft_sources "${bench_rooms};ins_core;veldra_core;cdu_core"
       "aircraft sources link the navigation and the flight, nothing of the bench or the module")

set(tool_libraries click_wave gauge_pictures veldrapics_art)
set(runtime_programs
    gaugebench veldra_gauge ball_gauge skytape_gauge
    support command_line panel_records host_calls gauge_skeleton ins_records ins_core nav flight
    wave_reader sound_player unit_layout cdu_core shared_block veldra_core ball_logic
    skytape_logic aircraft_sources ${bench_rooms})
foreach(runtime IN LISTS runtime_programs)
    if(NOT runtime IN_LIST targets)
        # Header-only targets with no links of their own still must exist in the graph.
        file(STRINGS ${WORK}/graph.dot declared REGEX "label = \"${runtime}\"")
        if(NOT declared)
            set(problems "${problems}\n  ${runtime} is not a target any more: update this check")
        endif()
    endif()
    forbid(${runtime} "${tool_libraries}" "tools/ holds programs, not runtime libraries")
endforeach()

if(problems)
    message(FATAL_ERROR "link interfaces break the layers:${problems}")
endif()
list(LENGTH targets count)
message(STATUS "link interfaces keep the layers (${count} targets with links checked)")
