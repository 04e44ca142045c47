# `make install` (cmake --install): the suite in its own folder
# <prefix>/lib/vesk (the programs in bin/, which find each other there, and
# the delivered files), the `vesk` command and the command-line tools in
# <prefix>/bin, a desktop entry with the icon, and the man pages.
# `make uninstall` removes what install_manifest.txt lists.
set(VESK_INSTALL_HOME lib/vesk)

get_property(vesk_programs GLOBAL PROPERTY VESK_PROGRAMS)
foreach(program ${vesk_programs})
  string(REPLACE "|" ";" fields "${program}")
  list(GET fields 0 name)
  install(TARGETS ${name}_exe RUNTIME DESTINATION ${VESK_INSTALL_HOME}/bin)
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/delivered/ DESTINATION ${VESK_INSTALL_HOME}/delivered)

install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/vesk DESTINATION bin)
foreach(tool vesk-script vesk-calc vesk-print)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION bin)
  endif()
endforeach()

# The desktop entry names the installed command by its full path.
install(CODE "
  set(VESK_COMMAND \"\${CMAKE_INSTALL_PREFIX}/bin/vesk\")
  configure_file(\"${PROJECT_SOURCE_DIR}/data/desktop/vesk.desktop.in\"
                 \"${PROJECT_BINARY_DIR}/vesk.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/vesk.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/vesk.metainfo.xml DESTINATION share/metainfo)
# The credits (every outside source and its licence); the Debian package
# installs them as its copyright file instead.
option(VESK_INSTALL_CREDITS "Install CREDITS in share/doc/vesk" ON)
if(VESK_INSTALL_CREDITS)
  install(FILES ${PROJECT_SOURCE_DIR}/CREDITS DESTINATION share/doc/vesk)
endif()
if(TARGET vesk_icon_files)
  foreach(size 48 128 256)
    install(FILES ${PROJECT_BINARY_DIR}/icons/vesk-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME vesk.png)
  endforeach()
endif()

install(FILES ${PROJECT_SOURCE_DIR}/docs/man/vesk.1 ${PROJECT_SOURCE_DIR}/docs/man/vesk-script.1
              ${PROJECT_SOURCE_DIR}/docs/man/vesk-calc.1 ${PROJECT_SOURCE_DIR}/docs/man/vesk-print.1
        DESTINATION share/man/man1)
