# Regenerates the message code of SCHEMA with PROTOC into OUT_DIR and fails when any file of
# COMMITTED differs from its namesake there.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
get_filename_component(schema_dir ${SCHEMA} DIRECTORY)
execute_process(COMMAND ${PROTOC} -I ${schema_dir} --cpp_out=${OUT_DIR} ${SCHEMA} RESULT_VARIABLE status
                ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROTOC} failed on ${SCHEMA}: ${errors}")
endif()
set(stale "")
foreach(file IN LISTS COMMITTED)
  get_filename_component(name ${file} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${file} ${OUT_DIR}/${name} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale ${name})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "the committed code is not what the compiler makes of ${SCHEMA}: ${stale} "
                      "(regenerate: protoc -I ${schema_dir} --cpp_out=<src/Generated> ${SCHEMA})")
endif()
message(STATUS "the committed code is current")
