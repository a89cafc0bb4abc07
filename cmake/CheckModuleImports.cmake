# cmake -DMODULE=<file.gau> -DALLOWLIST=<file> [-DOBJDUMP=<objdump>] -P CheckModuleImports.cmake
#
# Fails unless every function that the PE module imports is on the allowlist (DLL, function,
# earliest Windows version; see windows-xp-imports.txt), naming the module, DLL and function of
# each one that is not. An allowlist entry of a Windows later than XP SP3 is refused too. Runs on
# Linux over Windows builds: OBJDUMP defaults to mingw-w64's.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ScriptArguments.cmake)
require_script_arguments(MODULE ALLOWLIST)
if(NOT OBJDUMP)
    find_program(OBJDUMP NAMES i686-w64-mingw32-objdump x86_64-w64-mingw32-objdump REQUIRED)
endif()

# Windows versions up to XP SP3, the oldest system the modules must load on.
set(versions_up_to_xp_sp3 95 98 NT4 2000 XP XP-SP1 XP-SP2 XP-SP3)

# The allowlist as a list of "DLL!function" keys, the DLL in upper case.
file(STRINGS ${ALLOWLIST} lines)
set(allowed "")
set(bad_entries "")
foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    if(NOT line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)[ \t]+([^ \t]+)$")
        list(APPEND bad_entries "malformed line '${line}'")
        continue()
    endif()
    string(TOUPPER "${CMAKE_MATCH_1}" dll)
    set(function "${CMAKE_MATCH_2}")
    set(version "${CMAKE_MATCH_3}")
    if(NOT version IN_LIST versions_up_to_xp_sp3)
        string(JOIN ", " known ${versions_up_to_xp_sp3})
        list(APPEND bad_entries
             "${CMAKE_MATCH_1}!${function} needs Windows ${version}, later than XP SP3 (${known})")
        continue()
    endif()
    list(APPEND allowed "${dll}!${function}")
endforeach()
if(bad_entries)
    string(REPLACE ";" "\n  " bad_entries "${bad_entries}")
    message(FATAL_ERROR "${ALLOWLIST}: entries not allowed:\n  ${bad_entries}")
endif()

execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed
                ERROR_VARIABLE errors)
if(failed)
    message(FATAL_ERROR "cannot read the import table of ${MODULE}: ${errors}")
endif()

# objdump lists each DLL as "DLL Name: X", then one line per function, "<vma> <hint> <name>",
# up to a blank line. Anything else inside a block is an import by ordinal: never allowed.
string(REPLACE ";" "\\;" dump "${dump}")
string(REPLACE "\n" ";" dump_lines "${dump}")
set(dll "")
set(imports 0)
set(refused "")
foreach(line IN LISTS dump_lines)
    if(line MATCHES "DLL Name: (.+)$")
        string(STRIP "${CMAKE_MATCH_1}" dll)
        continue()
    endif()
    if(dll STREQUAL "")
        continue()
    endif()
    string(STRIP "${line}" stripped)
    if(stripped STREQUAL "")
        set(dll "")
    elseif(stripped MATCHES "^vma:")
        continue()
    elseif(stripped MATCHES "^[0-9a-fA-F]+[ \t]+[0-9]+[ \t]+([^ \t<>]+)")
        math(EXPR imports "${imports} + 1")
        string(TOUPPER "${dll}" key)
        if(NOT "${key}!${CMAKE_MATCH_1}" IN_LIST allowed)
            list(APPEND refused "${dll}!${CMAKE_MATCH_1}")
        endif()
    else()
        math(EXPR imports "${imports} + 1")
        list(APPEND refused "${dll}!(by ordinal: ${stripped})")
    endif()
endforeach()

get_filename_component(module_name ${MODULE} NAME)
if(imports EQUAL 0)
    message(FATAL_ERROR "${module_name}: no imports found in its import table; is it a PE module?")
endif()
if(refused)
    # One indented line per import, "module: DLL!function", which CMake prints unwrapped.
    string(REPLACE ";" "\n  ${module_name}: " refused "${refused}")
    message(FATAL_ERROR "imports that Windows XP SP3 may not export (not on ${ALLOWLIST}):\n"
                        "  ${module_name}: ${refused}")
endif()
message(STATUS "${module_name}: all ${imports} imports are on the Windows XP SP3 allowlist")
