# cmake -DSOURCE_DIR=... -P CheckLayers.cmake
# Reads every #include "folder/..." in the source tree (tests aside) and fails
# unless each one goes from a folder to a folder of a lower layer. Folders of one
# layer may not include each other, so the folder graph has no cycle. Prints the
# graph it found.

cmake_policy(SET CMP0009 NEW) # never follow the build folders' links back into the tree

# Layer of each folder, from the one list of layers. A new folder is placed there.
include(${CMAKE_CURRENT_LIST_DIR}/LayerOrder.cmake)
set(level 0)
foreach(entry IN LISTS SCHRIFTLICH_LAYERS)
    string(REPLACE "," ";" folders "${entry}")
    foreach(folder IN LISTS folders)
        set(layer_${folder} ${level})
    endforeach()
    math(EXPR level "${level} + 1")
endforeach()

# The sources are the files git tracks, so that build folders, in the tree or
# not, and whatever else lies around are never read. Outside a git checkout (an
# unpacked release) every source file of the tree but the build folders counts.
find_package(Git QUIET)
set(sources "")
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} ls-files -- "*.h" "*.cpp"
                    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE git_result
                    OUTPUT_VARIABLE listed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(git_result EQUAL 0)
        string(REPLACE "\n" ";" sources "${listed}")
    endif()
endif()
if(NOT sources)
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "^build")
endif()
set(edges "")
set(faults "")
foreach(source IN LISTS sources)
    if(source MATCHES "^(build|tests)/")
        continue()
    endif()
    string(REGEX MATCH "^[^/]+" from "${source}")
    if(from STREQUAL source)
        list(APPEND faults "${source}: a source outside every layer folder")
        continue()
    endif()
    if(NOT DEFINED layer_${from})
        list(APPEND faults "${source}: folder '${from}' has no layer in cmake/CheckLayers.cmake")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^/\"]+)/.*$" "\\1" to "${line}")
        if(to STREQUAL from)
            continue()
        endif()
        list(APPEND edges "${from} -> ${to}")
        if(NOT DEFINED layer_${to})
            list(APPEND faults "${source}: includes from '${to}', which is no layer folder")
        elseif(NOT layer_${to} LESS layer_${from})
            list(APPEND faults
                 "${source}: '${from}' (layer ${layer_${from}}) includes from '${to}' (layer ${layer_${to}})")
        endif()
    endforeach()
endforeach()

list(REMOVE_DUPLICATES edges)
list(SORT edges)
list(JOIN edges "\n  " graph)
message("folder include graph:\n  ${graph}")
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "includes against the layers:\n  ${text}")
endif()
