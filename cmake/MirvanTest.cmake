# mirvan_add_test(NAME SOURCES file... [LIBS lib...] [GUI])
# One test executable per test file. GUI tests get a QApplication (tests/support/gui_main.cpp)
# and run headless on the offscreen platform.
# NAME is <folder>_<name>_test: <folder> the layer whose folder of tests/ holds the file (db for
# tests/platform/db and its process/), <name> the file's name without _test.cpp and without the
# folder's name in front: tests/platform/db/open_test.cpp is db_open_test,
# tests/platform/richtext/richtexteditor_test.cpp is richtext_editor_test.

# Sanitizer settings of every test and of the processes it starts, which inherit the environment
# (the demo host, the worker processes, the table tool). Leaks are reported, except the few that
# system libraries keep once per process (cmake/lsan.supp). Stacks are unwound the slow way: the
# system libraries have no frame pointers, so the fast unwinder would stop at their first frame,
# before any of our code, and no suppression could name a frame.
set(MIRVAN_ASAN_OPTIONS "detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0")
set(MIRVAN_LSAN_OPTIONS "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")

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
        "ASAN_OPTIONS=${MIRVAN_ASAN_OPTIONS}"
        "LSAN_OPTIONS=${MIRVAN_LSAN_OPTIONS}"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "MIRVAN_BUILD_BIN=${CMAKE_BINARY_DIR}/bin"
        "MIRVAN_BUILD_LIB=${CMAKE_BINARY_DIR}/lib")
    if(T_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()
