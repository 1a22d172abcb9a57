# schriftlich_layer(NAME SOURCES ... [LINKS ...]) makes the library
# schriftlich_NAME from the folder NAME. Its headers are included as "NAME/x.h",
# and the only include path that leads to them is a folder of the build that
# holds nothing but a link named NAME to this folder. That path is handed on
# only to what links the layer, so a layer that does not link NAME (one below
# it) cannot include its headers: the include fails to build.
function(schriftlich_layer name)
    cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
    set(target schriftlich_${name})
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${name} ${root}/${name} SYMBOLIC)
    add_library(${target} STATIC ${L_SOURCES})
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
    target_link_libraries(${target} PUBLIC ${L_LINKS})
endfunction()
