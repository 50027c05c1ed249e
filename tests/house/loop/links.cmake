set(PANEL_FOLDERS "lower;middle;upper")
set(PANEL_LINKS_lower "upper")
set(PANEL_LINKS_middle "lower")
set(PANEL_LINKS_upper "middle")
