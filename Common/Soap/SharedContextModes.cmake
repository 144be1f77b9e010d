# Run after soapcpp2 on a generated <ns><Service>Proxy.cpp
# (cmake -DSOURCE=<file> -P SharedContextModes.cmake).
#
# soapcpp2 2.8.124 lets a proxy made on a context it is given keep that context's input and output
# modes. The proxies set the default modes on such a context, as on one they make themselves, so
# that a proxy speaks the same way whatever context it was handed (a strict or nil mode left on
# the context by an earlier user does not carry over).
# The text must be there: a generator that writes it otherwise fails the build here.
file(READ "${SOURCE}" text)
string(FIND "${text}" "Proxy_init(_soap->imode, _soap->omode);" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE}: the construction on a given context is not the one expected")
endif()
string(REPLACE "Proxy_init(_soap->imode, _soap->omode);" "Proxy_init(SOAP_IO_DEFAULT, SOAP_IO_DEFAULT);" text "${text}")
file(WRITE "${SOURCE}" "${text}")
