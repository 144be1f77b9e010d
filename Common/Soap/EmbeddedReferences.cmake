cmake_minimum_required(VERSION 3.16)
# The generator's soap_put_PointerTo<T> writes the reference with id -2 and never registers the
# cell; an independent reference is registered with soap_embed under the pointer type's
# identifier, which gives its id (0 unless the cell was met more than once). Applied to the
# classes whose names begin with -DPREFIX (after an optional "_") in -DSOURCE (<ns>C.cpp, namespace
# -DNS). Fails the build when no such function is found.
file(READ ${SOURCE} text)
set(pattern "\tif \\(soap_out_PointerTo(_?${PREFIX}[A-Za-z0-9_]+)\\(soap, tag \\? tag : (\"[^\"]+\"), -2, a, type\\)\\)")
if(NOT text MATCHES "${pattern}")
  message(FATAL_ERROR "EmbeddedReferences: no soap_put_PointerTo of ${PREFIX} classes in ${SOURCE}")
endif()
string(REGEX REPLACE "${pattern}"
       "\tconst int id = soap_embed(soap, (const void*)a, NULL, 0, SOAP_TYPE_${NS}_PointerTo\\1);\n\tif (soap_out_PointerTo\\1(soap, tag ? tag : \\2, id, a, type))"
       text "${text}")
file(WRITE ${SOURCE} "${text}")
