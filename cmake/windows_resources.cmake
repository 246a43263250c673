# The Windows resources of a program: its icon, drawn from the SVG original by the host's
# renderer (VELMORA_ICON_RENDERER, as the window's pictures are), its version information (the
# version as the about box shows it, "2.13") and its manifest, compiled with windres.
set(VELMORA_ICO ${CMAKE_BINARY_DIR}/generated/velmora.ico)
add_custom_command(OUTPUT ${VELMORA_ICO}
  COMMAND ${VELMORA_ICON_RENDERER} --ico ${VELMORA_ICO} 16,20,24,32,40,48,64,256
          ${CMAKE_SOURCE_DIR}/data/icons/velmora.svg
  DEPENDS ${CMAKE_SOURCE_DIR}/data/icons/velmora.svg VERBATIM)
add_custom_target(velmora_ico DEPENDS ${VELMORA_ICO})

function(velmora_windows_resources target description)
  set(VELMORA_RC_NAME ${target})
  set(VELMORA_RC_DESCRIPTION "${description}")
  set(VELMORA_RC_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}${PROJECT_VERSION_PATCH}")
  set(VELMORA_RC_ICON ${VELMORA_ICO})
  set(VELMORA_RC_MANIFEST ${CMAKE_BINARY_DIR}/generated/${target}.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/data/windows/velmora.manifest ${VELMORA_RC_MANIFEST} @ONLY)
  set(rc ${CMAKE_BINARY_DIR}/generated/${target}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/data/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} velmora_ico)
  set_source_files_properties(${rc} PROPERTIES
    OBJECT_DEPENDS "${VELMORA_ICO};${VELMORA_RC_MANIFEST}")
endfunction()
