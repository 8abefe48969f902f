# Builds the data folder's "strings.xml": the texts of content/assets/strings.xml with
# the rows of every area's own file in content/strings/ added to its table, so each
# area keeps the names of its levels, creatures and tips beside its other content.
# Run with -DBASE=<strings.xml> -DAREAS=<folder> -DOUT=<file>; the file is rewritten
# only when its text changes.
file(READ ${BASE} text)
file(GLOB areas ${AREAS}/*.xml)
list(SORT areas)
set(rows "")
foreach(area ${areas})
  file(READ ${area} more)
  string(APPEND rows "${more}")
endforeach()
string(FIND "${text}" "</Table>" at REVERSE)
if(at EQUAL -1)
  message(FATAL_ERROR "${BASE} has no </Table>")
endif()
string(SUBSTRING "${text}" 0 ${at} head)
string(SUBSTRING "${text}" ${at} -1 tail)
set(merged "${head}${rows}${tail}")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL merged)
  file(WRITE ${OUT} "${merged}")
endif()
