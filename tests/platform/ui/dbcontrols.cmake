# Tests of the data-aware controls (included from CMakeLists.txt of this folder).
set(MIRVAN_DBCONTROL_FIXTURE dbcontrolfixture.cpp dbcontrolfixture.h)
mirvan_add_test(ui_dbedit_test SOURCES dbedit_test.cpp ${MIRVAN_DBCONTROL_FIXTURE}
    LIBS mirvan_ui mirvan_db mirvan_ui_test_support GUI)
mirvan_add_test(ui_dbmemo_test SOURCES dbmemo_test.cpp ${MIRVAN_DBCONTROL_FIXTURE}
    LIBS mirvan_ui mirvan_db mirvan_ui_test_support GUI)
mirvan_add_test(ui_dbnavigator_test SOURCES dbnavigator_test.cpp ${MIRVAN_DBCONTROL_FIXTURE}
    LIBS mirvan_ui mirvan_db mirvan_ui_test_support GUI)
mirvan_add_test(ui_dblookup_test SOURCES dblookup_test.cpp ${MIRVAN_DBCONTROL_FIXTURE}
    LIBS mirvan_ui mirvan_db mirvan_ui_test_support SQLite::SQLite3 GUI)
