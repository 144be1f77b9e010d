# Run after soapcpp2 on a generated <ns>C.cpp and its <ns>Stub.h
# (cmake -DSOURCE=<file> -DSTUB=<file> -P EnumerationReading.cmake).
#
# soapcpp2 2.8.124 reads an enumeration stricter than the services' messages are written: it
# refuses an element without content (SOAP_EMPTY), so one empty status fails the whole answer,
# and a number outside the table in every mode. Here an element without content keeps the
# member's value, as an absent one does; an empty text inside an element is a type error; and a
# number is taken whatever it is, bounded by the table only in strict mode. Every enumeration of
# the stub gets the fixed underlying type int, so that such a number is a value of its type.
# The text must be there: a generator that writes it otherwise fails the build here.
file(READ "${SOURCE}" text)

string(REGEX REPLACE "if \\(\\*soap->href != '#'\\)(\n\t{\tint err = soap_s2[A-Za-z0-9_]+\\(soap, soap_value\\(soap\\), a\\);)"
       "if (soap->body && *soap->href != '#')\\1" text "${text}")
string(REGEX REPLACE "else if \\(!\\*s\\)\n\t\treturn soap->error = SOAP_EMPTY;(\n\telse\n\t{\tint n;\n\t\tif \\(soap_s2int\\(soap, s, &n\\) \\|\\| )n < 0 \\|\\| n > ([0-9]+)\\)"
       "else if (!*s)\n\t\treturn soap->error = SOAP_TYPE;\\1((soap->mode & SOAP_XML_STRICT) && (n < 0 || n > \\2)))"
       text "${text}")

# Every enumeration the file reads is changed in both places, or the build stops.
string(REGEX MATCHALL "soap->body && \\*soap->href != '#'\\)\n\t{\tint err = soap_s2[A-Za-z0-9_]+\\(soap, soap_value\\(soap\\), a\\)"
       elements "${text}")
string(REGEX MATCHALL "SOAP_XML_STRICT\\) && \\(n < 0" numbers "${text}")
string(REGEX MATCHALL "soap_s2int\\(soap, s, &n\\)" all "${text}")
list(LENGTH elements elementCount)
list(LENGTH numbers numberCount)
list(LENGTH all allCount)
if(elementCount EQUAL 0 OR NOT elementCount EQUAL numberCount OR NOT allCount EQUAL numberCount)
  message(FATAL_ERROR "${SOURCE}: the reading of enumerations is not the one expected "
                      "(${elementCount} elements, ${numberCount} of ${allCount} number checks)")
endif()
file(WRITE "${SOURCE}" "${text}")

file(READ "${STUB}" stub)
string(REGEX MATCHALL "\nenum [A-Za-z0-9_]+ {\n" declared "${stub}")
list(LENGTH declared declaredCount)
if(NOT declaredCount EQUAL numberCount)
  message(FATAL_ERROR "${STUB}: ${declaredCount} enumerations declared, ${numberCount} read")
endif()
string(REGEX REPLACE "\nenum ([A-Za-z0-9_]+) {\n" "\nenum \\1 : int {\n" stub "${stub}")
file(WRITE "${STUB}" "${stub}")
