# Run after the other proxy steps on a generated <ns><Service>Proxy.h and .cpp
# (cmake -DHEADER=<file> -DSOURCE=<file> -DPROXY=<class> -P ProxyMembers.cmake).
#
# soapcpp2 2.8.124 gives the proxy more than the services' clients are made with: a copy
# constructor, copy assignment and copy(), a constructor on a given context with an endpoint,
# reset(), the fault's subcode, a forced close and fault printers to a stream and to a buffer.
# They are taken out (copying is refused); the header and the fault are handed out read-only,
# and each operation's full overload comes before its short one in the virtual table. A proxy
# that owns its context frees it without emptying it first: what the context holds is its user's
# to empty (destroy(), or soap_destroy and soap_end) before the proxy goes. The text must be
# there: a generator that writes it otherwise fails the build here.
file(READ "${HEADER}" header)
file(READ "${SOURCE}" source)

function(cut variable from to what)
  string(FIND "${${variable}}" "${from}" begin)
  if(begin EQUAL -1)
    message(FATAL_ERROR "${what} is not the one expected")
  endif()
  string(SUBSTRING "${${variable}}" ${begin} -1 rest)
  string(FIND "${rest}" "${to}" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${what} is not the one expected")
  endif()
  string(LENGTH "${to}" toLength)
  math(EXPR after "${begin} + ${end} + ${toLength}")
  string(SUBSTRING "${${variable}}" 0 ${begin} head)
  string(SUBSTRING "${${variable}}" ${after} -1 tail)
  set(${variable} "${head}${tail}" PARENT_SCOPE)
endfunction()

function(swap variable from to what)
  string(FIND "${${variable}}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} is not the one expected")
  endif()
  string(REPLACE "${from}" "${to}" changed "${${variable}}")
  set(${variable} "${changed}" PARENT_SCOPE)
endfunction()

set(P ${PROXY})
# Declarations.
swap(header "        /// Copy constructor\n        ${P}(const ${P}& rhs);\n"
     "        ${P}(const ${P}&) = delete;\n" "${HEADER}: the copy constructor")
cut(header "        /// Construct proxy given a shared managing context and endpoint URL\n" ";\n" "${HEADER}: the constructor on a context with an endpoint")
cut(header "        /// Return a copy that has a new managing context" ";\n" "${HEADER}: copy()")
swap(header "        /// Copy assignment\n        ${P}& operator=(const ${P}&);\n"
     "        ${P}& operator=(const ${P}&) = delete;\n" "${HEADER}: the copy assignment")
cut(header "        /// Delete all deserialized data and reset to default\n" ";\n" "${HEADER}: reset()")
cut(header "        /// Get SOAP Fault subcode QName string (NULL when absent)\n" ";\n" "${HEADER}: the fault's subcode")
cut(header "        /// Force close connection (can kill a thread blocked on IO)\n" ";\n" "${HEADER}: the forced close")
cut(header "    #ifndef WITH_LEAN\n    #ifndef WITH_COMPAT\n        /// Print fault to stream\n" "soap_sprint_fault(char *buf, size_t len);\n    #endif\n" "${HEADER}: the fault printers")
swap(header "        virtual ::SOAP_ENV__Header *soap_header();" "        virtual const ::SOAP_ENV__Header *soap_header();" "${HEADER}: soap_header()")
swap(header "        virtual ::SOAP_ENV__Fault *soap_fault();" "        virtual const ::SOAP_ENV__Fault *soap_fault();" "${HEADER}: soap_fault()")
# Full overload first, then the short one, for every operation.
set(before "${header}")
string(REGEX REPLACE
       "(        /// Web service synchronous operation '[A-Za-z0-9_]+' with default endpoint[^\n]*\n        virtual int [A-Za-z0-9_]+\\([^\n]*\n)(        /// Web service synchronous operation '[A-Za-z0-9_]+' to the specified endpoint[^\n]*\n        virtual int [A-Za-z0-9_]+\\([^\n]*\n)"
       "\\2\\1" header "${header}")
string(FIND "${header}" "' with default endpoint" firstShort)
string(FIND "${header}" "' to the specified endpoint" firstFull)
if("${before}" STREQUAL "${header}" OR firstShort LESS firstFull)
  message(FATAL_ERROR "${HEADER}: the operations' overloads are not the ones expected")
endif()

# Definitions.
cut(source "${P}::${P}(const ${P}& rhs)\n" "}\n\n" "${SOURCE}: the copy constructor")
cut(source "${P}::${P}(struct soap *_soap, const char *soap_endpoint_url)\n" "}\n\n" "${SOURCE}: the constructor on a context with an endpoint")
cut(source "${P} *${P}::copy()\n" "}\n\n" "${SOURCE}: copy()")
cut(source "${P}& ${P}::operator=(const ${P}& rhs)\n" "}\n\n" "${SOURCE}: the copy assignment")
cut(source "void ${P}::reset()\n" "}\n\n" "${SOURCE}: reset()")
cut(source "const char *${P}::soap_fault_subcode()\n" "}\n\n" "${SOURCE}: the fault's subcode")
cut(source "int ${P}::soap_force_close_socket()\n" "}\n\n" "${SOURCE}: the forced close")
cut(source "#ifndef WITH_LEAN\n#ifndef WITH_COMPAT\nvoid ${P}::soap_stream_fault(" "len);\n}\n#endif\n\n" "${SOURCE}: the fault printers")
swap(source "${P}::~${P}()\n{\tif (this->soap_own)\n\t{\t${P}::destroy();\n\t\tsoap_free(this->soap);\n\t}\n}\n"
     "${P}::~${P}()\n{\tif (this->soap_own)\n\t\tsoap_free(this->soap);\n}\n" "${SOURCE}: the destructor")
swap(source "::SOAP_ENV__Header *${P}::soap_header()" "const ::SOAP_ENV__Header *${P}::soap_header()" "${SOURCE}: soap_header()")
swap(source "::SOAP_ENV__Fault *${P}::soap_fault()" "const ::SOAP_ENV__Fault *${P}::soap_fault()" "${SOURCE}: soap_fault()")

file(WRITE "${HEADER}" "${header}")
file(WRITE "${SOURCE}" "${source}")
