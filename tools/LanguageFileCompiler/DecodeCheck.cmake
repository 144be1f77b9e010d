# protoc reads the built English language file with the schema, and it holds the FAQ and the
# release notes.
get_filename_component(proto_folder ${PROTO} DIRECTORY)
execute_process(COMMAND ${PROTOC} --decode=PbLanguageRoot -I ${proto_folder} ${PROTO}
                INPUT_FILE ${FILE} OUTPUT_VARIABLE decoded RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "protoc cannot decode ${FILE}")
endif()
foreach(expected [[LanguageName: "en-US"]] [[Name: "Subject"]] [[ReferenceText: "QA24"]] [[Name: "Release Notes"]])
  string(FIND "${decoded}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${FILE} lacks ${expected}")
  endif()
endforeach()
