# Installation: the programs, the stand-ins and every translation side by side in one private
# folder (each program finds KXmail.dll, KX9.EXE and its catalogues beside itself, as on
# Windows), launchers in bin/, menu entries and icons for the desktop programs.
#   cmake --install build --prefix P
#   P/lib/kxsoftware/   Requsers Zudedavo Reqmobile Reqlaunch soapKX kxrequests KXmail.dll
#                       KX9.exe KX9.EXE kxjet.so *.qm
#   P/bin/              links to the programs (and KX9.exe, which Reqlaunch looks up on PATH)
#   P/share/applications/, P/share/icons/hicolor/{48x48,256x256}/apps/
include_guard(GLOBAL)
include(GNUInstallDirs)

set(KX_INSTALL_PROGRAM_DIR "lib/kxsoftware" CACHE STRING
  "Folder below the prefix that holds the programs and what they read beside themselves")

set(kx_programs Requsers Zudedavo Reqmobile Reqlaunch soapKX kxrequests)
install(TARGETS ${kx_programs} kx9 RUNTIME DESTINATION ${KX_INSTALL_PROGRAM_DIR})
install(TARGETS KXmail kxjet LIBRARY DESTINATION ${KX_INSTALL_PROGRAM_DIR})
# Zudedavo and Reqmobile start the main product under this name.
install(FILES ${KX_BIN_DIR}/KX9.EXE DESTINATION ${KX_INSTALL_PROGRAM_DIR}
  PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(kx_catalogues "")
foreach(catalogue requests requsers zudedavo reqmobile soapkx kxrequests)
  foreach(code en pt fr it)
    list(APPEND kx_catalogues ${KX_BIN_DIR}/${catalogue}_${code}.qm)
  endforeach()
endforeach()
install(FILES ${kx_catalogues} DESTINATION ${KX_INSTALL_PROGRAM_DIR})

# Launchers: relative links, so a moved prefix (or DESTDIR) keeps working; the programs find
# their folder through the resolved executable.
foreach(program IN LISTS kx_programs ITEMS KX9.exe)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(RELATIVE_PATH target \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\"
      \"\${CMAKE_INSTALL_PREFIX}/${KX_INSTALL_PROGRAM_DIR}/${program}\")
    message(STATUS \"Installing: \${link} -> \${target}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK \"\${target}\" \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")")
endforeach()

# Menu entries, whose Exec names the launcher by its full path (quoted as the Desktop Entry
# specification asks when the prefix holds blanks or reserved characters).
foreach(entry Requsers Zudedavo Reqmobile Reqlaunch)
  install(CODE "
    set(exec \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${entry}\")
    string(REPLACE \"%\" \"%%\" exec \"\${exec}\")
    if(exec MATCHES \"[ \\t\\n\\\"'\\\\\\\\><~|&;$*?#()`]\")
      string(REPLACE \"\\\\\" \"\\\\\\\\\" exec \"\${exec}\")
      string(REPLACE \"\\\"\" \"\\\\\\\"\" exec \"\${exec}\")
      string(REPLACE \"`\" \"\\\\`\" exec \"\${exec}\")
      string(REPLACE \"$\" \"\\\\$\" exec \"\${exec}\")
      set(exec \"\\\"\${exec}\\\"\")
    endif()
    # the .desktop format escapes a backslash once more in every string value
    string(REPLACE \"\\\\\" \"\\\\\\\\\" exec \"\${exec}\")
    file(READ \"${PROJECT_SOURCE_DIR}/desktop/${entry}.desktop.in\" text)
    string(REPLACE \"@EXEC@\" \"\${exec}\" text \"\${text}\")
    set(out \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${entry}.desktop\")
    message(STATUS \"Installing: \${out}\")
    file(WRITE \"\${out}\" \"\${text}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${out}\")")
  string(TOLOWER ${entry} icon)
  foreach(size 48 256)
    install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/${icon}-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${icon}.png)
  endforeach()
endforeach()

# The installation as a user meets it: a prefix of its own, the menu entries validated, the
# installed programs started (on a desktop with a tray host).
kx_add_desktop_test(kx_install_tests SOURCES ${PROJECT_SOURCE_DIR}/cmake/install/tst_Install.cpp
  LIBS kx_testsupport Qt6::Widgets)
kx_require_program(KX_DESKTOP_FILE_VALIDATE desktop-file-validate desktop-file-utils)
add_dependencies(kx_install_tests ${kx_programs} kx9 KXmail kxjet)
target_compile_definitions(kx_install_tests PRIVATE
  KX_BUILD_DIR="${CMAKE_BINARY_DIR}" KX_CMAKE_COMMAND="${CMAKE_COMMAND}")
