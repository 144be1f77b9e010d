# Run after soapcpp2 on a generated <ns>C.cpp and its <ns>Stub.h
# (cmake -DSOURCE=<file> -DSTUB=<file> -P SerializerDetails.cmake).
#
# Where soapcpp2 2.8.124 departs from the serializers the services' messages were made with:
# - writing by type identifier wrote an empty element for an identifier it has no writer for (a
#   list, an operation structure); it writes nothing and succeeds;
# - an ignore hook on the context exempted must-understand elements and, in strict mode, every
#   unknown element from refusal; the hook now only decides on what would be skipped;
# - the put of a char* text or qualified name without a tag wrote the element "string" or
#   "QName"; its default tag is "byte", as for the other built-in character types;
# - reading base64 data into an object the caller gives cleared the object's attachment
#   identifier, type and options first; only an object the context creates starts from defaults;
# - soap_type() answers an int, the type identifier;
# - an operation structure's constructor cleared its member; it sets nothing (the proxy sets the
#   member before each call, the reader clears it before it reads);
# - reading a list failed with SOAP_OCCURS past the runtime's bound on repeated elements
#   (maxoccurs); the messages' lists have no upper bound and are read whole.
# The text must be there: a generator that writes it otherwise fails the build here.
file(READ "${SOURCE}" text)

function(replace_once from to what)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SOURCE}: ${what} is not the one expected")
  endif()
  string(REPLACE "${from}" "${to}" changed "${text}")
  set(text "${changed}" PARENT_SCOPE)
endfunction()

replace_once("\treturn soap_element_empty(soap, tag, 0, NULL); /* unknown type to serialize */"
             "\treturn SOAP_OK; /* nothing to write for this type */" "writing by type identifier")
replace_once("if (soap->mustUnderstand && !soap->other && !soap->fignore)"
             "if (soap->mustUnderstand && !soap->other)" "the refusal of must-understand elements")
replace_once("if (((soap->mode & SOAP_XML_STRICT) && !soap->fignore && soap->part != SOAP_IN_HEADER)"
             "if (((soap->mode & SOAP_XML_STRICT) && soap->part != SOAP_IN_HEADER)" "the strict refusal of unknown elements")
replace_once("soap_out__QName(soap, tag ? tag : \"QName\", -2, a, type)"
             "soap_out__QName(soap, tag ? tag : \"byte\", -2, a, type)" "the put of a qualified name")
replace_once("soap_out_string(soap, tag ? tag : \"string\", -2, a, type)"
             "soap_out_string(soap, tag ? tag : \"byte\", -2, a, type)" "the put of a char* text")
replace_once("\tif (!a)\n\t\treturn NULL;\n\ta->soap_default(soap);\n\tif (soap->body && !*soap->href)\n\t{\n\t\ta->__ptr = soap_getbase64("
             "\tif (!a)\n\t\treturn NULL;\n\tif (soap->alloced)\n\t\ta->soap_default(soap);\n\tif (soap->body && !*soap->href)\n\t{\n\t\ta->__ptr = soap_getbase64("
             "the reading of base64 data")
replace_once("\t\telse if (static_cast<size_t>(a->size()) > soap->maxoccurs)\n\t\t{\tsoap->error = SOAP_OCCURS;\n\t\t\treturn NULL;\n\t\t}\n"
             "" "the reading of lists")
file(WRITE "${SOURCE}" "${text}")

file(READ "${STUB}" stub)
string(FIND "${stub}" "virtual long soap_type(void) const {" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${STUB}: the classes' type query is not the one expected")
endif()
string(REPLACE "virtual long soap_type(void) const {" "virtual int soap_type(void) const {" stub "${stub}")
set(before "${stub}")
# Only the operation structures' names begin with two underscores.
string(REGEX REPLACE "\n        (__[A-Za-z0-9_]+)\\(\\) : [A-Za-z0-9_]+\\(\\) { }" "\n        \\1() = default;" stub "${stub}")
string(REGEX MATCHALL "/\\* Wrapper: \\*/" wrappers "${stub}")
string(REGEX MATCHALL "\n        __[A-Za-z0-9_]+\\(\\) = default;" defaulted "${stub}")
list(LENGTH wrappers wrapperCount)
list(LENGTH defaulted defaultedCount)
if("${before}" STREQUAL "${stub}" OR NOT wrapperCount EQUAL defaultedCount)
  message(FATAL_ERROR "${STUB}: the operation structures' constructors are not the ones expected")
endif()
file(WRITE "${STUB}" "${stub}")
