# Run after soapcpp2 on a generated <ns><Service>Proxy.cpp
# (cmake -DSOURCE=<file> -P EmptyAnswerBody.cmake).
#
# An operation whose answer elements stand straight in the Body (a wrapper written with a "-"
# tag) reads an empty Body as an element that has ended (SOAP_NO_TAG); the generated proxy then
# asks for a fault, finds none and reports success with no answer at all. Here the call fails
# with SOAP_NO_TAG. Proxies without such an operation are left as they are.
file(READ "${SOURCE}" text)
string(REGEX REPLACE
       "(\tsoap_get___[A-Za-z0-9_]+\\(soap, &[A-Za-z0-9_]+, \"-[^\"]+\", NULL\\);\n)\tif \\(soap->error\\)\n\t\treturn soap_recv_fault\\(soap, 0\\);"
       "\\1\tif (soap->error == SOAP_NO_TAG)\n\t\treturn soap->error;\n\tif (soap->error)\n\t\treturn soap_recv_fault(soap, 0);"
       text "${text}")
string(REGEX MATCHALL "\tsoap_get___[A-Za-z0-9_]+\\(soap, &[A-Za-z0-9_]+, \"-" wrappers "${text}")
string(REGEX MATCHALL "if \\(soap->error == SOAP_NO_TAG\\)\n\t\treturn soap->error" changed "${text}")
list(LENGTH wrappers wrapperCount)
list(LENGTH changed changedCount)
if(NOT wrapperCount EQUAL changedCount)
  message(FATAL_ERROR "${SOURCE}: the reading of answers without an element of their own is not the one expected")
endif()
file(WRITE "${SOURCE}" "${text}")
