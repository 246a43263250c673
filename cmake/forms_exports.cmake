# Writes the export list (a .def file) of the forms layer's functions in the archive ARCHIVE,
# as NM lists them, to OUT: what a Windows program offers the plot module it loads, as the Linux
# program's dynamic list does.
execute_process(COMMAND ${NM} --defined-only ${ARCHIVE} OUTPUT_VARIABLE listing
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[\n\r][0-9a-fA-F]+ [TR] _ZN7velmora5forms[^\n\r]*" lines "\n${listing}")
set(names)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[\n\r][0-9a-fA-F]+ ([TR]) (.*)$" "\\2\\1" entry "${line}")
  string(REGEX REPLACE "T$" "" entry "${entry}")
  string(REGEX REPLACE "R$" " DATA" entry "${entry}")
  list(APPEND names "${entry}")
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\n  " body)
file(WRITE ${OUT}.new "EXPORTS\n  ${body}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.new ${OUT})
