# The Qt components the libraries of src/ link, for every build of them
# (the programs' and the fuzz targets' of fuzz/).
set(PANEL_QT_COMPONENTS Core Gui Widgets SerialPort PrintSupport Sql Charts)
