# Run after soapcpp2 on a generated <ns>C.cpp (cmake -DSOURCE=<file> -P StrictOccurrences.cmake).
#
# In strict mode soapcpp2 2.8.124 refuses an object of a class with required members that comes
# as an empty element (SOAP_OCCURS), but takes one that comes as a reference (href) to another
# element unchecked. The services' messages are literal and carry no references: in strict mode
# such an object is refused with SOAP_OCCURS as well.
# The text must be there: a generator that writes it otherwise fails the build here.
file(READ "${SOURCE}" text)
set(lenient "else if ((soap->mode & SOAP_XML_STRICT) && *soap->href != '#')")
string(FIND "${text}" "${lenient}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE}: the strict reading of objects is not the one expected")
endif()
string(REPLACE "${lenient}" "else if (soap->mode & SOAP_XML_STRICT)" text "${text}")
file(WRITE "${SOURCE}" "${text}")
