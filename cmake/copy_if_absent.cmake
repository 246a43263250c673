# Copies each of FILES into DEST unless DEST already holds a file of that name: a file beside a
# program may hold the user's edits. A source that does not exist is skipped.
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  if(EXISTS ${file} AND NOT EXISTS ${DEST}/${name})
    file(COPY ${file} DESTINATION ${DEST})
  endif()
endforeach()
