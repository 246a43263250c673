# The platform layer (platform/) is where Linux and Windows differ; the rooms' lists name the
# sources that only one side builds through this one function, and ask VELMORA_POSIX for what
# only a POSIX system has (its devices, permissions, X server, installed layout).
if(WIN32)
  set(VELMORA_POSIX FALSE)
else()
  set(VELMORA_POSIX TRUE)
endif()
function(velmora_sides target)
  cmake_parse_arguments(PARSE_ARGV 1 side "" "" "POSIX;WINDOWS")
  if(VELMORA_POSIX)
    target_sources(${target} PRIVATE ${side_POSIX})
  else()
    target_sources(${target} PRIVATE ${side_WINDOWS})
  endif()
endfunction()
