# requests_soap: TDataBusinessSOAP over the client proxy (included by CMakeLists.txt).
add_library(requests_soap STATIC modDataBusinessSOAP.h modDataBusinessSOAP.cpp)
target_include_directories(requests_soap PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(requests_soap PUBLIC kxclientds requests_soapclient Qt6::Core
  PRIVATE requests_settings requests_dialogs requests_data kxsettings)
