set(PANEL_FOLDERS "lower;upper")
set(PANEL_LINKS_lower "")
set(PANEL_LINKS_upper "lower")
