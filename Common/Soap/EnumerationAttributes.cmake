# Run after soapcpp2 on a generated <ns>C.cpp (cmake -DSOURCE=<file> -P EnumerationAttributes.cmake).
#
# soapcpp2 2.8.124 reads an enumeration attribute with its white space collapsed, so that
# " successful " passed as "successful". The services' attributes are read as written, the way
# their text attributes are: blanks around a word make it a word outside the table (SOAP_TYPE).
# The text must be there: a generator that writes it otherwise fails the build here.
file(READ "${SOURCE}" text)
string(REGEX MATCHALL "soap_s2[A-Za-z0-9_]+\\(soap, soap_attr_value\\(soap, \"[A-Za-z0-9_]+\", 5, [01]\\)" collapsed "${text}")
list(LENGTH collapsed count)
if(count EQUAL 0)
  message(FATAL_ERROR "${SOURCE}: the reading of enumeration attributes is not the one expected")
endif()
string(REGEX REPLACE "(soap_s2[A-Za-z0-9_]+\\(soap, soap_attr_value\\(soap, \"[A-Za-z0-9_]+\"), 5, ([01])\\)"
       "\\1, 1, \\2)" text "${text}")
file(WRITE "${SOURCE}" "${text}")
