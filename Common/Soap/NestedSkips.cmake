# Run after TrailingElements.cmake on a generated <ns>C.cpp
# (cmake -DSOURCE=<file> -P NestedSkips.cmake).
#
# soapcpp2 2.8.124 skips the content of an element that no reader takes with the runtime's
# soap_ignore, which looks at none of its children: a must-understand child or an element of the
# envelope namespace inside an unknown element passed unseen, and so did any child in strict mode.
# Here the content is skipped child by child through the same decision, one level deeper, until
# the children are exhausted; then the element's end tag is read. The text must be there: a
# generator that writes it otherwise fails the build here.
file(READ "${SOURCE}" text)
set(skip "\t\t\tif (!soap->error && soap->body && soap_ignore(soap))\n\t\t\t\treturn soap->error;\n")
string(FIND "${text}" "${skip}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE}: the skipping of unknown elements is not the one expected")
endif()
string(REPLACE "${skip}"
       "\t\t\tif (!soap->error && soap->body)\n\t\t\t{\twhile (!soap_ignore_element(soap))\n\t\t\t\t\t;\n\t\t\t\tif (soap->error != SOAP_NO_TAG)\n\t\t\t\t\treturn soap->error;\n\t\t\t\tsoap->error = soap_element_end_in(soap, NULL);\n\t\t\t}\n"
       text "${text}")
file(WRITE "${SOURCE}" "${text}")
