list(APPEND TOOLS_UI_SOURCES
  chart_widget.cpp
  frmGraph.cpp
  VaporPressureForm.cpp
  ConvertForm.cpp
  frmMollier.cpp
  frmUDV.cpp)
