# Run by build_layering_test: for each layer, one probe file compiled with the layer's include
# path asks (__has_include) for a header of every layer: its own must be found, one of a layer it
# may not use must not. Then every #include of src/ is read for a path with "..", which would
# reach another folder by the including file's directory instead of the include path.
cmake_minimum_required(VERSION 3.25)
include(${LAYERS})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
foreach(layer IN LISTS layers)
    set(probe "")
    foreach(other IN LISTS layers)
        file(GLOB headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder_${other}}/*.h)
        if(NOT headers)
            continue() # a layer without headers (entry) has nothing to reach
        endif()
        list(SORT headers)
        list(GET headers 0 header)
        if(other STREQUAL layer)
            string(APPEND probe "#if !__has_include(\"${header}\")\n"
                "#error \"${layer} does not reach its own ${header}\"\n#endif\n")
        elseif(NOT other IN_LIST may_use_${layer})
            string(APPEND probe "#if __has_include(\"${header}\")\n"
                "#error \"${layer} reaches ${header}, but may not use ${other}\"\n#endif\n")
        endif()
    endforeach()
    file(WRITE ${WORK_DIR}/${layer}.cpp "${probe}")
    set(flags ${includes_${layer}})
    list(TRANSFORM flags PREPEND -I)
    execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${WORK_DIR}/${layer}.cpp
        RESULT_VARIABLE rc ERROR_VARIABLE errors)
    if(NOT rc EQUAL 0)
        string(APPEND failures "${errors}")
    endif()
endforeach()

file(GLOB_RECURSE sources ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(source IN LISTS sources)
    file(STRINGS ${source} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.")
    foreach(line IN LISTS climbing)
        string(APPEND failures "${source}: ${line}\n")
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "Includes against the layering:\n${failures}")
endif()
list(JOIN layers ", " checked)
message(STATUS "Layering holds for ${checked}")
