# Data-aware controls of the user-interface layer.
set(MIRVAN_UI_DB_SOURCES)
