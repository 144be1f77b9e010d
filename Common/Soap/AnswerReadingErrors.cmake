# Run after EmptyAnswerBody.cmake on a generated <ns><Service>Proxy.cpp
# (cmake -DSOURCE=<file> -P AnswerReadingErrors.cmake).
#
# When the answer element is not where it belongs, the proxy reads the fault that stands in its
# place, on every reading error, an empty Body (SOAP_NO_TAG) included: the fault reader, not
# EmptyAnswerBody.cmake's shortcut, closes the connection. The runtime answers SOAP_NO_DATA (or
# nothing at all) when there is no fault either; the call then fails with what went wrong in the
# reading (the element that stood there instead, SOAP_TAG_MISMATCH, or SOAP_NO_TAG for an empty
# Body), not with that. The text must be there: a generator that writes it otherwise fails the
# build here.
file(READ "${SOURCE}" text)
string(REGEX REPLACE "(->soap_get\\(soap, \"[^\"]+\", NULL\\);\n)\tif \\(soap->error == SOAP_NO_TAG\\)\n\t\treturn soap_closesock\\(soap\\);\n\tif \\(soap->error\\)\n\t\treturn soap_recv_fault\\(soap, 0\\);"
       "\\1\tif (soap->error)\n\t{\tint err = soap->error, fault = soap_recv_fault(soap, 0);\n\t\tif (fault != SOAP_OK && fault != SOAP_NO_DATA)\n\t\t\treturn fault;\n\t\tsoap->error = err;\n\t\treturn soap_closesock(soap);\n\t}"
       text "${text}")
string(REGEX MATCHALL "->soap_get\\(soap, \"" elements "${text}")
string(REGEX MATCHALL "int err = soap->error, fault = soap_recv_fault" reads "${text}")
list(LENGTH reads readCount)
list(LENGTH elements elementCount)
if(readCount EQUAL 0 OR NOT readCount EQUAL elementCount)
  message(FATAL_ERROR "${SOURCE}: the reading of answer elements is not the one expected")
endif()
file(WRITE "${SOURCE}" "${text}")
