# Run after soapcpp2 on a generated <ns>C.cpp (cmake -DSOURCE=<file> -P TrailingElements.cmake).
#
# soapcpp2 2.8.124 hands an element after a response element that no type of the message set
# names to the element skipper, so an answer with an unknown sibling in its Body reads as
# complete. The services' messages are refused instead: the reading of the independent elements
# stops at the first element it cannot read, with SOAP_TAG_MISMATCH, as the older generator did.
# The text must be there: a generator that writes it otherwise fails the build here.
file(READ "${SOURCE}" text)
set(lenient "if ((soap->error && soap->error != SOAP_TAG_MISMATCH) || soap_ignore_element(soap))")
string(FIND "${text}" "${lenient}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE}: the reading of independent elements is not the one expected")
endif()
string(REPLACE "${lenient}" "if (soap->error || soap_ignore_element(soap))" text "${text}")
file(WRITE "${SOURCE}" "${text}")
