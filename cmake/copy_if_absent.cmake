# Copies SRC to DST unless DST exists already: a file beside the program may hold the user's edits.
if(EXISTS "${SRC}" AND NOT EXISTS "${DST}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()
