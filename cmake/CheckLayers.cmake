# cmake -DSOURCE_DIR=... -P CheckLayers.cmake
# Reads every #include "folder/..." in the source tree (tests aside) and fails
# unless each one goes from a folder to a folder of a lower layer. Folders of one
# layer may not include each other, so the folder graph has no cycle. Prints the
# graph it found.

cmake_policy(SET CMP0009 NEW) # never follow the build folders' links back into the tree

# Layer of each folder, bottom to top. A new folder has to be placed here.
set(layer_drawing 0)
set(layer_numbers 1)
set(layer_multiplication 2)
set(layer_division 2)
set(layer_redraw 3)
set(layer_practice 3)
set(layer_output 4)
set(layer_exercises 5)
set(layer_app 6)
set(layer_tools 6)
set(layer_bench 7)
set(layer_fuzz 7)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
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
