# zudedavo_ui: the main window (configuration, tray menu, timers, poll); the program Zudedavo.
add_library(zudedavo_ui STATIC modZudedavo.h modZudedavo.cpp TfrmZudedavoConfig.h TfrmZudedavoConfig.cpp
  TfrmZudedavoConfig.ui ZudedavoStart.h ZudedavoStart.cpp)
target_link_libraries(zudedavo_ui PUBLIC zudedavo_core requests_alert requests_gui requests_upgrade kxlaunch
  Qt6::Widgets)

add_executable(Zudedavo main.cpp)
target_link_libraries(Zudedavo PRIVATE zudedavo_ui kxinstance)
add_dependencies(Zudedavo KXmail)

kx_add_translations(TARGET Zudedavo PROGRAM zudedavo TS_DIR translations
  SOURCE_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
