cmake_minimum_required(VERSION 3.16)
# Puts the fixed type identifiers of a message set in place of the numbers the generator hashes
# from the type names, in the <ns>Stub.h that defines them (-DSTUB, -DNS, -DTABLE: lines of
# "<generated name> <identifier>", # starts a comment). Types the table does not name keep the
# generator's number. Fails the build when a name of the table is not defined in the header, or
# an identifier is given twice.
file(READ ${STUB} text)
file(STRINGS ${TABLE} rows REGEX "^[^#]")
set(seen "")
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^([A-Za-z0-9_]+) +([0-9]+)$")
    message(FATAL_ERROR "TypeIdentifiers: bad line '${row}' in ${TABLE}")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(id ${CMAKE_MATCH_2})
  if(id IN_LIST seen)
    message(FATAL_ERROR "TypeIdentifiers: identifier ${id} given twice in ${TABLE}")
  endif()
  list(APPEND seen ${id})
  set(pattern "#define SOAP_TYPE_${NS}_${name} \\(-?[0-9]+\\)")
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "TypeIdentifiers: ${name} is not defined in ${STUB}")
  endif()
  string(REGEX REPLACE "${pattern}" "#define SOAP_TYPE_${NS}_${name} (${id})" text "${text}")
endforeach()
file(WRITE ${STUB} "${text}")
