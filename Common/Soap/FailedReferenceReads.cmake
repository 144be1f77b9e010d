# Run after soapcpp2 on a generated <ns>C.cpp (cmake -DSOURCE=<file> -P FailedReferenceReads.cmake).
#
# soapcpp2 2.8.124 clears a reference when the object it created for it fails to read, so the
# enclosing object no longer shows how far a failed answer was read. The older generator left the
# object in the reference (it belongs to the context either way and is freed with it): a failed
# read keeps the partly read object where it was read.
# The text must be there: a generator that writes it otherwise fails the build here.
file(READ "${SOURCE}" text)
set(clearing "\t\tif (!(*a)->soap_in(soap, tag, NULL))\n\t\t{\t*a = NULL;\n\t\t\treturn NULL;\n\t\t}")
string(FIND "${text}" "${clearing}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE}: the reading of references is not the one expected")
endif()
string(REPLACE "${clearing}" "\t\tif (!(*a)->soap_in(soap, tag, NULL))\n\t\t\treturn NULL;" text "${text}")
string(FIND "${text}" "{\t*a = NULL;\n\t\t\treturn NULL;" left)
if(NOT left EQUAL -1)
  message(FATAL_ERROR "${SOURCE}: a reference reader still clears its reference")
endif()
file(WRITE "${SOURCE}" "${text}")
