# kx_require_program(VAR NAME PACKAGE [DIRS...]): VAR gets the full path of the program NAME that
# the tests run (looked up on PATH, then in DIRS); without it configuring fails with its name
# and the Debian package that holds it.
function(kx_require_program var name package)
  find_program(${var} ${name} PATHS ${ARGN})
  if(NOT ${var})
    message(FATAL_ERROR "${name} is missing: install the Debian package ${package} (scripts/install-deps)")
  endif()
endfunction()

# kx_add_gtest(NAME SOURCES... LIBS...): a GoogleTest executable registered with CTest.
# Every test runs offscreen (the test main sets it), with its own XDG folders, so no test touches the user's files.
function(kx_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock kx_testmain)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# A main() that gives every test binary a QCoreApplication-free start and a private
# XDG environment (tests may create a QApplication themselves).
add_library(kx_testmain STATIC ${CMAKE_SOURCE_DIR}/cmake/testmain.cpp
  ${CMAKE_SOURCE_DIR}/cmake/testsupport/ChildPeak.h ${CMAKE_SOURCE_DIR}/cmake/testsupport/ChildPeak.cpp)
target_include_directories(kx_testmain PUBLIC ${CMAKE_SOURCE_DIR}/cmake/testsupport)
target_link_libraries(kx_testmain PUBLIC GTest::gtest Qt6::Core)
# The test main puts these into the environment (KX_BIN_DIR, KX_SOURCE_DIR) unless set.
target_compile_definitions(kx_testmain PRIVATE
  KX_DEFAULT_BIN_DIR="${KX_BIN_DIR}" KX_DEFAULT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# kx_add_desktop_test(NAME SOURCES... LIBS...): a GoogleTest executable like kx_add_gtest whose
# every test runs on a real X desktop of its own: kx_desktop_run starts Xvfb (free display by
# -displayfd) and the tray host trayer as its children, waits until the tray selection has an
# owner, runs the test with DISPLAY and QT_QPA_PLATFORM=xcb, then stops both by PID (they die
# with it should CTest kill it). Links kx_desktoptesting (DesktopTesting.h: WaitUntilDocked,
# TrayIconsOf/WaitForTrayIconOf for a program run as a process of its own,
# ClickAt, GrabScreen, SaveScreenshot). Tests may run under `ctest -j`: one X server each.
# Another command can run on such a desktop too:
#   add_test(NAME x COMMAND ${KX_DESKTOP_RUN} $<TARGET_FILE:prog> args...)
set(KX_DESKTOP_RUN ${CMAKE_BINARY_DIR}/tests/kx_desktop_run)
function(kx_add_desktop_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    CROSSCOMPILING_EMULATOR ${KX_DESKTOP_RUN})
  add_dependencies(${name} kx_desktop_run)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kx_desktoptesting GTest::gtest GTest::gmock kx_testmain)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 ENVIRONMENT QT_QPA_PLATFORM=xcb)
endfunction()

add_subdirectory(${CMAKE_SOURCE_DIR}/cmake/desktop ${CMAKE_BINARY_DIR}/desktop)
add_subdirectory(${CMAKE_SOURCE_DIR}/cmake/testsupport ${CMAKE_BINARY_DIR}/testsupport)
