list(APPEND TOOLS_CORE_SOURCES
  chart.cpp
  vapor_pressure.cpp
  conversion.cpp
  mollier.cpp
  udv_editor.cpp)
