# Run after soapcpp2 on a generated <ns>C.cpp (cmake -DSOURCE=<file> -P EmptyTextElements.cmake).
#
# soapcpp2 2.8.124 writes an empty text as a self-closing element ("<tag/>"); the services'
# messages carry it as a start and an end tag with nothing between ("<tag></tag>"), written the
# way every other text is. Only with SOAP_C_NILSTRING does an empty text take the null form. The
# text must be there: a generator that writes it otherwise fails the build here.
file(READ "${SOURCE}" text)
set(empty "\tif (s->empty())\n\t\treturn (soap->mode & SOAP_C_NILSTRING) ? soap_element_null(soap, tag, id, type) : soap_element_empty(soap, tag, id, type);\n")
string(FIND "${text}" "${empty}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE}: the writing of empty texts is not the one expected")
endif()
string(REPLACE "${empty}" "\tif (s->empty() && (soap->mode & SOAP_C_NILSTRING))\n\t\treturn soap_element_null(soap, tag, id, type);\n"
       text "${text}")
file(WRITE "${SOURCE}" "${text}")
