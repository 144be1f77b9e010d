# Run after soapcpp2 on a generated <ns><Service>Proxy.cpp
# (cmake -DSOURCE=<file> -P EmptyAnswerBody.cmake).
#
# An empty Body reads as an element that has ended (SOAP_NO_TAG); the generated proxy then asks
# for a fault, finds none and, since the messages are literal, reports success with no answer at
# all. Here the call fails with SOAP_NO_TAG, as it did with the older runtime: for an operation
# whose answer elements stand straight in the Body (a wrapper written with a "-" tag) and for one
# whose answer is an element of its own (the connection is closed first).
file(READ "${SOURCE}" text)
string(REGEX REPLACE
       "(\t[A-Za-z0-9_]+->soap_get\\(soap, \"[^\"]+\", NULL\\);\n)\tif \\(soap->error\\)\n\t\treturn soap_recv_fault\\(soap, 0\\);"
       "\\1\tif (soap->error == SOAP_NO_TAG)\n\t\treturn soap_closesock(soap);\n\tif (soap->error)\n\t\treturn soap_recv_fault(soap, 0);"
       text "${text}")
string(REGEX MATCHALL "\t[A-Za-z0-9_]+->soap_get\\(soap, \"" elements "${text}")
string(REGEX MATCHALL "if \\(soap->error == SOAP_NO_TAG\\)\n\t\treturn soap_closesock\\(soap\\)" closed "${text}")
list(LENGTH elements elementCount)
list(LENGTH closed closedCount)
if(NOT elementCount EQUAL closedCount)
  message(FATAL_ERROR "${SOURCE}: the reading of answer elements is not the one expected")
endif()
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
