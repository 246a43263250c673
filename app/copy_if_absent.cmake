# Copies each of FILES into DEST unless DEST already holds a file of that name; a source
# that does not exist yet is skipped.
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  if(EXISTS ${file} AND NOT EXISTS ${DEST}/${name})
    file(COPY ${file} DESTINATION ${DEST})
  endif()
endforeach()
