# The layers of src/, bottom up: each may use the layers listed after its name, and no other.
# Adding a folder: one line here, a call of mirvan_add_layer in the folder's CMakeLists.txt, and
# its add_subdirectory in the top CMakeLists.txt after the layers it uses.
set(MIRVAN_MAY_USE_system "")
set(MIRVAN_MAY_USE_db system)
set(MIRVAN_MAY_USE_ui db system)
set(MIRVAN_MAY_USE_richtext ui db system)
set(MIRVAN_MAY_USE_data db system)
set(MIRVAN_MAY_USE_controls ui db system)
set(MIRVAN_MAY_USE_documents richtext system)
set(MIRVAN_MAY_USE_dialogs ui data db system)
set(MIRVAN_MAY_USE_editor controls documents dialogs richtext ui data db system)
set(MIRVAN_MAY_USE_entry editor controls documents dialogs richtext ui data db system)

# mirvan_add_layer(NAME SOURCES file... [USES layer...] [USES_PRIVATE layer...]
#                  [LIBS lib...] [PRIVATE_LIBS lib...])
# Builds the static library mirvan_NAME from the calling folder's sources. The folder's headers
# are reached through an include root of the layer's own (build/layers/NAME, which holds the
# folder under its path in src/), so a file sees the headers of its layer and of the layers it
# uses, and an include of any other layer's header fails to compile. USES layers are seen by the
# layers above too (their headers appear in this layer's headers); USES_PRIVATE ones are not.
# Every layer used, and every layer seen through it, must be in MIRVAN_MAY_USE_NAME.
function(mirvan_add_layer name)
    cmake_parse_arguments(L "" "" "SOURCES;USES;USES_PRIVATE;LIBS;PRIVATE_LIBS" ${ARGN})
    if(NOT DEFINED MIRVAN_MAY_USE_${name})
        message(FATAL_ERROR "Layer ${name} is not in the table of cmake/MirvanLayers.cmake")
    endif()
    set(visible ${name})
    foreach(used IN LISTS L_USES L_USES_PRIVATE)
        if(NOT TARGET mirvan_${used})
            message(FATAL_ERROR "Layer ${name} uses ${used}, which is not defined yet (add the lower layer first)")
        endif()
        get_target_property(seen mirvan_${used} MIRVAN_VISIBLE_LAYERS)
        foreach(layer IN LISTS seen)
            if(NOT layer IN_LIST MIRVAN_MAY_USE_${name})
                set(through "")
                if(NOT layer STREQUAL used)
                    set(through " (seen through ${used})")
                endif()
                message(FATAL_ERROR "Layer ${name} may not use ${layer}${through}; it may use: ${MIRVAN_MAY_USE_${name}}")
            endif()
        endforeach()
        if(used IN_LIST L_USES)
            list(APPEND visible ${seen})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES visible)

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)

    list(TRANSFORM L_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set(target mirvan_${name})
    add_library(${target} STATIC ${L_SOURCES})
    target_include_directories(${target} PUBLIC ${root})
    list(TRANSFORM L_USES PREPEND mirvan_)
    list(TRANSFORM L_USES_PRIVATE PREPEND mirvan_)
    target_link_libraries(${target} PUBLIC ${L_USES} ${L_LIBS} PRIVATE ${L_USES_PRIVATE} ${L_PRIVATE_LIBS})
    set_target_properties(${target} PROPERTIES MIRVAN_VISIBLE_LAYERS "${visible}" MIRVAN_SOURCES "${L_SOURCES}"
        MIRVAN_FOLDER ${folder})
    set_property(GLOBAL APPEND PROPERTY MIRVAN_LAYERS ${name})
endfunction()
