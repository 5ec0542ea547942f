# mirvan_add_test(NAME SOURCES file... [LIBS lib...] [GUI])
# One test executable per test file. GUI tests get a QApplication (tests/support/gui_main.cpp)
# and run headless on the offscreen platform.
# NAME is <folder>_<name>_test: <folder> the layer whose folder of tests/ holds the file (db for
# tests/platform/db and its process/), <name> the file's name without _test.cpp and without the
# folder's name in front: tests/platform/db/open_test.cpp is db_open_test,
# tests/platform/richtext/richtexteditor_test.cpp is richtext_editor_test.
function(mirvan_add_test name)
    cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} mirvan_test_support GTest::gtest GTest::gmock)
    if(T_GUI)
        target_link_libraries(${name} PRIVATE mirvan_test_gui_main)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set(env "LANG=C.UTF-8" "LC_ALL=C.UTF-8" "TZ=UTC"
        "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "MIRVAN_BUILD_BIN=${CMAKE_BINARY_DIR}/bin"
        "MIRVAN_BUILD_LIB=${CMAKE_BINARY_DIR}/lib")
    if(T_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()
