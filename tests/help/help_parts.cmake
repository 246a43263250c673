# The help of each platform from the one source: a small source's parts kept and dropped, a part
# left open refused, and the shipped help's Windows text free of the Linux desktop (xdg-open,
# man, ~/.local/bin, reports in UTF-8) and the other way round.
#   cmake -DSOURCE_DIR=... -DWORK=... -P help_parts.cmake
cmake_minimum_required(VERSION 3.25)
set(tool ${SOURCE_DIR}/cmake/platform_help.cmake)
file(MAKE_DIRECTORY ${WORK})
function(make_help source platform out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DPLATFORM=${platform}
                          -DOUT=${out} -P ${tool}
                  RESULT_VARIABLE code ERROR_VARIABLE said)
  set(code ${code} PARENT_SCOPE)
  set(said "${said}" PARENT_SCOPE)
endfunction()
function(expect what)
  if(NOT (${ARGN}))
    message(SEND_ERROR "help_parts: ${what}")
  endif()
endfunction()

file(WRITE ${WORK}/small.htm
  "<p>a<!--[linux]-->L1<!--[/linux]-->b<!--[windows]-->W1; C:\\x<!--[/windows]-->c</p>\n"
  "<!--[windows]--><li>W2</li>\n<!--[/windows]--><!--[linux]--><li>L2</li><!--[/linux]-->\n")
foreach(platform linux windows)
  make_help(${WORK}/small.htm ${platform} ${WORK}/small-${platform}.htm)
  expect("small ${platform}: ${said}" code EQUAL 0)
  file(READ ${WORK}/small-${platform}.htm got_${platform})
endforeach()
# The texts hold a semicolon, CMake's list separator, as the help's style sheet does.
if(NOT "${got_linux}" STREQUAL "<p>aL1bc</p>\n<li>L2</li>\n")
  message(SEND_ERROR "help_parts: linux parts: ${got_linux}")
endif()
if(NOT "${got_windows}" STREQUAL "<p>abW1; C:\\xc</p>\n<li>W2</li>\n\n")
  message(SEND_ERROR "help_parts: windows parts: ${got_windows}")
endif()

foreach(broken "a<!--[linux]-->b" "a<!--[/windows]-->b")
  file(WRITE ${WORK}/broken.htm "${broken}")
  make_help(${WORK}/broken.htm linux ${WORK}/broken-out.htm)
  expect("a broken source is refused: ${broken}" NOT code EQUAL 0)
endforeach()

foreach(platform linux windows)
  make_help(${SOURCE_DIR}/data/qtrhelp.htm ${platform} ${WORK}/qtrhelp-${platform}.htm)
  expect("shipped ${platform}: ${said}" code EQUAL 0)
  file(READ ${WORK}/qtrhelp-${platform}.htm help)
  string(FIND "${help}" "<!--[" marker)
  expect("${platform} help keeps a marker" marker EQUAL -1)
  set(help_${platform} "${help}")
endforeach()
foreach(linux_only "xdg-open" "man velmora-calc" "~/.local/bin" "ファイルは UTF-8、改行 CR LF")
  string(FIND "${help_windows}" "${linux_only}" at)
  expect("the Windows help speaks of ${linux_only}" at EQUAL -1)
  string(FIND "${help_linux}" "${linux_only}" at)
  expect("the Linux help lost ${linux_only}" NOT at EQUAL -1)
endforeach()
foreach(windows_only "notepad.exe" "velmora-calc.exe" "Program Files" "システムのコードページ")
  string(FIND "${help_linux}" "${windows_only}" at)
  expect("the Linux help speaks of ${windows_only}" at EQUAL -1)
  string(FIND "${help_windows}" "${windows_only}" at)
  expect("the Windows help lacks ${windows_only}" NOT at EQUAL -1)
endforeach()
