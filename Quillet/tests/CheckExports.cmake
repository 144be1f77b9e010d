# Fails unless the library's dynamic symbol table defines exactly Quillet_FillSettingObjectFactory
# and the library needs nothing of the settings framework: it reaches the framework only through
# the two factory interfaces, so it loads into any program that hands it those.
#   cmake -DNM=<nm> -DLIBRARY=<libQuillet.so> -P CheckExports.cmake
function(dynamic_symbols option out)
  execute_process(COMMAND ${NM} -D ${option} ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm ${option} failed on ${LIBRARY}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^.* " "" name "${line}")
    list(APPEND names ${name})
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

dynamic_symbols(--defined-only defined)
if(NOT defined STREQUAL "Quillet_FillSettingObjectFactory")
  message(FATAL_ERROR "expected the one export Quillet_FillSettingObjectFactory, found: ${defined}")
endif()

dynamic_symbols(--undefined-only undefined)
list(FILTER undefined INCLUDE REGEX "8Settings|Quillet")
if(undefined)
  message(FATAL_ERROR "the library needs symbols of the settings framework: ${undefined}")
endif()
message(STATUS "exports: ${defined}")
