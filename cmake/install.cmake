# The per-user install (scripts/install) as two components, each under its own prefix:
#   program   the self-contained program folder (--prefix ~/.local/share/velmora): both
#             programs, the plot's modules, velmora-calc's Qt module, qtrhelp.htm, and
#             gasprop.csv on a first install only
#   share     the pieces the desktop finds under ~/.local/share (--prefix ~/.local/share): the
#             manual pages, velmora-calc's bash completion and the icon
# The links in ~/.local/bin and the desktop entry, which name the program folder, are written
# by scripts/install itself.
install(TARGETS velmora velmora-calc RUNTIME DESTINATION . COMPONENT program)
if(VELMORA_PLOT)
  install(TARGETS velmora_plot velmora_plot_picture LIBRARY DESTINATION . COMPONENT program)
endif()
# velmora-calc's Qt side (its report, a CP932 database), loaded only by what needs it.
if(TARGET velmora_calc_qt)
  install(TARGETS velmora_calc_qt LIBRARY DESTINATION . COMPONENT program)
endif()
# The help as the build made it: this platform's parts of the one source.
install(FILES ${CMAKE_BINARY_DIR}/generated/qtrhelp.htm DESTINATION . COMPONENT program)
# The database is the user's to edit: a later install keeps it, and scripts/uninstall removes
# it only while it is still the file whose digest the first install wrote.
install(CODE "
  set(db \"\${CMAKE_INSTALL_PREFIX}/gasprop.csv\")
  if(NOT EXISTS \"\${db}\")
    file(INSTALL \"${CMAKE_SOURCE_DIR}/data/gasprop.csv\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
    file(SHA256 \"\${db}\" digest)
    file(WRITE \"\${CMAKE_INSTALL_PREFIX}/.gasprop.csv.installed\" \"\${digest}\\n\")
  endif()" COMPONENT program)

install(FILES ${CMAKE_BINARY_DIR}/man/man1/velmora.1 ${CMAKE_BINARY_DIR}/man/man1/velmora-calc.1
        DESTINATION man/man1 COMPONENT share)
install(FILES ${CMAKE_SOURCE_DIR}/data/completion/velmora-calc
        DESTINATION bash-completion/completions COMPONENT share)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/velmora.svg DESTINATION icons/hicolor/scalable/apps
        RENAME org.example.Velmora.svg COMPONENT share)
