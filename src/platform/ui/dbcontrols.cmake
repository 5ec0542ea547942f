# Data-aware controls of the user-interface layer (paths relative to src/platform/ui).
set(MIRVAN_UI_DB_SOURCES
    beep.h beep.cpp
    editkeys.h editkeys.cpp
    textlimit.h textlimit.cpp
    fielddatalink.h fielddatalink.cpp
    dbedit.h dbedit.cpp
    dbmemo.h dbmemo.cpp
    dbtext.h dbtext.cpp
    dbnavigator.h dbnavigator.cpp
    lookuplistmodel.h lookuplistmodel.cpp
    lookuppopup.h lookuppopup.cpp
    lookupcombobase.h lookupcombobase.cpp
    dblookupcombo.h dblookupcombo.cpp
    dblookuplist.h dblookuplist.cpp)
