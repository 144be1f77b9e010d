# Run by ctest (through the include file yq_register_gtests writes) whenever a test program is
# newer than its list: asks the program for its GoogleTest cases and writes the ctest tests.
#
#   yq_write_test_list(EXECUTABLE exe WORKING_DIR dir OUT file MODE SUITE|CASE
#                      [COST n] [LABELS ...] [TEST_COSTS regex=cost ...])
#
# MODE SUITE: one ctest test per test suite, all its cases in one process (`--gtest_filter=S.*`),
# named "<program>:<suite>".
# MODE CASE: one ctest test per case, each in a process of its own.

function(_yq_test_list_quote out text)
  # Bracket arguments keep every character of a test name as it is.
  set(${out} "[==[${text}]==]" PARENT_SCOPE)
endfunction()

function(yq_write_test_list)
  cmake_parse_arguments(A "" "EXECUTABLE;WORKING_DIR;OUT;MODE;COST" "LABELS;TEST_COSTS" ${ARGN})
  execute_process(COMMAND "${A_EXECUTABLE}" --gtest_list_tests
                  WORKING_DIRECTORY "${A_WORKING_DIR}"
                  TIMEOUT 60
                  OUTPUT_VARIABLE listing
                  ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${A_EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}\n${errors}")
  endif()

  # The listing: "Suite." lines, each followed by its cases indented by two spaces; typed and
  # value-parameterised ones carry a "# TypeParam = ..." or "# GetParam() = ..." remark.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suite "")
  set(suites "")
  set(cases "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REGEX REPLACE "[ \t\r]+$" "" line "${line}")
    if(line MATCHES "^  ([^ ].*)$")
      if(suite STREQUAL "")
        continue()
      endif()
      list(APPEND cases "${suite}.${CMAKE_MATCH_1}")
      list(APPEND "cases_of_${suite}" "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([^ ].*)\\.$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
    else()
      # gtest_main's "Running main() from ..." and anything else that is not the listing.
      set(suite "")
    endif()
  endforeach()

  set(properties WORKING_DIRECTORY "${A_WORKING_DIR}")
  # Written as one bracket argument after the others: a list of labels stays one value.
  set(labels "")
  if(A_LABELS)
    string(JOIN ";" joined ${A_LABELS})
    set(labels " LABELS [==[${joined}]==]")
  endif()

  get_filename_component(program "${A_EXECUTABLE}" NAME)
  set(text "")
  if(A_MODE STREQUAL "CASE")
    foreach(case IN LISTS cases)
      _yq_test_list_quote(name "${case}")
      string(APPEND text "add_test(${name} [==[${A_EXECUTABLE}]==] [==[--gtest_filter=${case}]==] --gtest_also_run_disabled_tests)\n")
      set(cost "${A_COST}")
      foreach(pair IN LISTS A_TEST_COSTS)
        if(pair MATCHES "^(.*)=([0-9.]+)$")
          set(pattern "${CMAKE_MATCH_1}")
          set(pattern_cost "${CMAKE_MATCH_2}")
          if(case MATCHES "${pattern}")
            set(cost "${pattern_cost}")
          endif()
        endif()
      endforeach()
      set(case_properties ${properties} SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
      if(cost)
        list(APPEND case_properties COST "${cost}")
      endif()
      if(case MATCHES "(^|[./])DISABLED_")
        list(APPEND case_properties DISABLED TRUE)
      endif()
      string(APPEND text "set_tests_properties(${name} PROPERTIES")
      foreach(item IN LISTS case_properties)
        string(APPEND text " [==[${item}]==]")
      endforeach()
      string(APPEND text "${labels})\n")
    endforeach()
  else()
    foreach(suite IN LISTS suites)
      # A suite whose every case is disabled would run nothing: it is listed as disabled.
      set(enabled FALSE)
      foreach(case IN LISTS "cases_of_${suite}")
        if(NOT case MATCHES "^DISABLED_" AND NOT suite MATCHES "(^|/)DISABLED_")
          set(enabled TRUE)
        endif()
      endforeach()
      # Named after the program too: a few suite names recur in several programs.
      _yq_test_list_quote(name "${program}:${suite}")
      string(APPEND text "add_test(${name} [==[${A_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n")
      # No skip expression here: it would also pass over a failed case beside a skipped one.
      set(suite_properties ${properties})
      if(A_COST)
        list(APPEND suite_properties COST "${A_COST}")
      endif()
      if(NOT enabled)
        list(APPEND suite_properties DISABLED TRUE)
      endif()
      string(APPEND text "set_tests_properties(${name} PROPERTIES")
      foreach(item IN LISTS suite_properties)
        string(APPEND text " [==[${item}]==]")
      endforeach()
      string(APPEND text "${labels})\n")
    endforeach()
  endif()
  file(WRITE "${A_OUT}" "${text}")
endfunction()
