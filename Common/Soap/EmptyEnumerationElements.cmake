# Run after EnumerationReading.cmake on a generated <ns>C.cpp
# (cmake -DSOURCE=<file> -P EmptyEnumerationElements.cmake).
#
# An enumeration element written with a start and an end tag and nothing between them
# ("<status></status>") is as empty as "<status/>": it keeps the member's value instead of
# failing the whole answer as an empty text. Text inside the element, blanks too, is still read
# as the enumeration's text. The text must be there: a generator that writes it otherwise fails
# the build here.
file(READ "${SOURCE}" text)
string(REGEX REPLACE "if \\(soap->body && \\*soap->href != '#'\\)(\n\t{\tint err = soap_s2[A-Za-z0-9_]+\\(soap, soap_value\\(soap\\), a\\);)"
       "if (soap->body && *soap->href != '#' && (soap->ahead || soap_get0(soap) != '<'))\\1" text "${text}")
string(REGEX MATCHALL "soap_get0\\(soap\\) != '<'\\)\\)\n\t{\tint err = soap_s2" after "${text}")
list(LENGTH after count)
if(count EQUAL 0)
  message(FATAL_ERROR "${SOURCE}: the reading of enumeration elements is not the one expected")
endif()
file(WRITE "${SOURCE}" "${text}")
