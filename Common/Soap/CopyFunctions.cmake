# Run after soapcpp2 on a generated <ns>H.h (cmake -DHEADER=<file> -DNS=<namespace> -P CopyFunctions.cmake).
#
# soapcpp2 2.8.124 no longer writes a copy function per type: every class, operation structure,
# list, standard string and base64 value gets soap_copy_X (context, source and target type
# identifiers, target, its size, source, its size), which assigns the source to the target with
# the type's copy assignment; the identifiers and sizes are not used. An operation element's
# class (its name begins with one underscore) takes the context, the target and the source. The runtime of this
# generator completes forward references through its own insertion hook, so nothing here calls
# them. The text must be there: a generator that writes it otherwise fails the build here.
file(READ "${HEADER}" header)
string(REGEX MATCHALL "\ninline [^\n]+ \\* soap_new_[A-Za-z0-9_]+\\(struct soap \\*soap, int n = -1\\)" creators "${header}")
set(copies "")
set(count 0)
foreach(creator IN LISTS creators)
  string(REGEX REPLACE "\ninline (.+) \\* soap_new_([A-Za-z0-9_]+)\\(.*" "\\1" type "${creator}")
  string(REGEX REPLACE "\ninline (.+) \\* soap_new_([A-Za-z0-9_]+)\\(.*" "\\2" name "${creator}")
  string(STRIP "${type}" type)
  # The envelope's own types belong to the runtime's env module, not to the message set.
  if(name MATCHES "^SOAP_ENV__")
    continue()
  endif()
  if(name MATCHES "^_[A-Za-z]")
    string(APPEND copies
           "\ninline void soap_copy_${name}(struct soap *soap, ${type} *p, const ${type} *q)\n"
           "{\t(void)soap;\n\t*p = *q;\n}\n")
  else()
    string(APPEND copies
           "\ninline void soap_copy_${name}(struct soap *soap, int st, int tt, void *p, size_t len, const void *q, size_t n)\n"
           "{\t(void)soap; (void)st; (void)tt; (void)len; (void)n;\n"
           "\t*static_cast<${type} *>(p) = *static_cast<const ${type} *>(q);\n}\n")
  endif()
  math(EXPR count "${count} + 1")
endforeach()
set(end "\n} // namespace ${NS}\n")
string(FIND "${header}" "${end}" at REVERSE)
if(count EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "${HEADER}: the creation functions are not the ones expected")
endif()
string(SUBSTRING "${header}" 0 ${at} head)
string(SUBSTRING "${header}" ${at} -1 tail)
file(WRITE "${HEADER}" "${head}\n/* Copying, one function per type */\n${copies}${tail}")
