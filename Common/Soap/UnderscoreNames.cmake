# Run after soapcpp2 on the generated code files of an interface
# (cmake "-DFILES=<file>;<file>..." -P UnderscoreNames.cmake).
#
# soapcpp2 turns a single underscore of the interface definition into "-" on the wire, so a name
# that keeps its underscore there is written "_USCORE" in the definition; the generated C++ then
# carries that spelling (create_USCOREdate). The names are given back their underscore
# (create_date), the name they have on the wire; the wire itself does not change.
set(renamed 0)
foreach(file IN LISTS FILES)
  file(READ "${file}" text)
  string(FIND "${text}" "_USCORE" at)
  if(NOT at EQUAL -1)
    math(EXPR renamed "${renamed} + 1")
    string(REPLACE "_USCORE" "_" text "${text}")
    file(WRITE "${file}" "${text}")
  endif()
endforeach()
if(renamed EQUAL 0)
  message(FATAL_ERROR "no generated name holds _USCORE: the interface or the generator changed")
endif()
