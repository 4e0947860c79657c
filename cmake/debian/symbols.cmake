# cmake -DLIBRARY=<librmchart.so.1> -DNM=<nm> -DVERSION=<x.y> -DOUTPUT=<symbols>
#       -P symbols.cmake
# Writes the dpkg symbols file of librmchart1 from the engine's exported C
# interface: every defined RMC_* function the library exports, with the
# version that first had it (the first release has them all). Symbols of a
# version script keep their version node (RMC_DRAW@RMCHART_1), the others are
# @Base. The engine's C++ helpers, which only this project's own programs
# link, are not part of the interface and stay out.
foreach(var LIBRARY NM VERSION OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "symbols.cmake: ${var} not set")
  endif()
endforeach()

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "symbols.cmake: ${NM} could not read ${LIBRARY}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(entries "")
foreach(line IN LISTS lines)
  # "<address> T RMC_NAME" or "<address> T RMC_NAME@@NODE"
  if(line MATCHES "^[0-9a-fA-F]+ [TW] (RMC_[A-Za-z0-9_]+)(@@?([A-Za-z0-9_.]+))?$")
    if(CMAKE_MATCH_3)
      list(APPEND entries " ${CMAKE_MATCH_1}@${CMAKE_MATCH_3} ${VERSION}")
    else()
      list(APPEND entries " ${CMAKE_MATCH_1}@Base ${VERSION}")
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES entries)
list(SORT entries)
if(NOT entries)
  message(FATAL_ERROR "symbols.cmake: ${LIBRARY} exports no RMC_* function")
endif()

list(JOIN entries "\n" body)
set(text "librmchart.so.1 librmchart1 #MINVER#\n* Build-Depends-Package: librmchart-dev\n${body}\n")
# Written only when it changes, so that CPack's inputs keep their times.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
