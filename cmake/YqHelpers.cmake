# Small helpers so that every module declares its targets the same way.
#
#   yq_add_library(NAME [SHARED] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [INCLUDE_DIRS ...])
#     A static library (or a shared one) whose public include root is the folder's parent unless
#     INCLUDE_DIRS says otherwise.
#   yq_add_test(NAME SOURCES ... [LIBS ...] [COST N] [PER_CASE] [TEST_COSTS regex=N ...])
#     One GoogleTest executable of a module, registered with ctest one test per test suite (all
#     of a suite's cases in one process; every program passes that way, shuffled too). PER_CASE
#     registers each case on its own instead, for programs of slow cases (processes, simulators)
#     that a parallel run should spread. COST marks them slow: a parallel run starts them first;
#     TEST_COSTS gives the cases whose names match a regex a cost of their own (the longest first).
#   yq_register_gtests(TARGET [PER_CASE] [COST N] [LABELS ...] [TEST_COSTS regex=N ...])
#     The same registration for a GoogleTest executable made without yq_add_test.
#   yq_add_benchmark(NAME SOURCES ... [LIBS ...])
#     A Google Benchmark executable; benchmarks are built but never run by ctest.
#   yq_embed_text(TARGET HEADER <name.h> SYMBOL <name> FILE <path>)
#     A committed text file as a constant of the target (see below).

function(yq_add_library name)
  cmake_parse_arguments(A "SHARED" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS;INCLUDE_DIRS" ${ARGN})
  if(A_SHARED)
    add_library(${name} SHARED ${A_SOURCES})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  if(A_INCLUDE_DIRS)
    target_include_directories(${name} PUBLIC ${A_INCLUDE_DIRS})
  endif()
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE yq_warnings ${A_PRIVATE_LIBS})
endfunction()

# Most of a test source's compile is GoogleTest's and GoogleMock's templates, instantiated and
# generated again in every file; compiled a few files at a time (one unity source each), a test
# program generates each of them once. A file that cannot join its neighbours (a name it defines
# at file scope clashes with theirs and cannot be renamed) sets SKIP_UNITY_BUILD_INCLUSION.
option(YQ_UNITY_TESTS "Compile each test program's sources in batches (unity build)" ON)
set(YQ_UNITY_TESTS_BATCH 8 CACHE STRING "Test sources compiled together in one unity source")

# yq_compile_as_test(TARGET): how every test program compiles: the test precompiled header and,
# with YQ_UNITY_TESTS, in batches. yq_add_test does it; a test program made otherwise calls it.
function(yq_compile_as_test name)
  yq_use_test_pch(${name})
  if(YQ_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${YQ_UNITY_TESTS_BATCH})
    # gcc warns of a class deriving from a type of an anonymous namespace unless both are in the
    # main file, taking any other file for a header shared between sources; a test file in a
    # batch is included by its unity source alone, so its fixtures stay private to it.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

function(yq_add_test name)
  if(NOT YQ_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "PER_CASE" "COST" "SOURCES;LIBS;TEST_COSTS" ${ARGN})
  # A module whose tests are still being written (a glob that finds nothing) configures anyway.
  if(NOT A_SOURCES)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE yq_warnings ${A_LIBS} GTest::gmock GTest::gtest_main)
  yq_compile_as_test(${name})
  if(NOT YQ_TESTS_IN_ALL)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endif()
  set(forwarded "")
  if(A_PER_CASE)
    list(APPEND forwarded PER_CASE)
  endif()
  if(A_COST)
    list(APPEND forwarded COST ${A_COST})
  endif()
  if(A_TEST_COSTS)
    list(APPEND forwarded TEST_COSTS ${A_TEST_COSTS})
  endif()
  yq_register_gtests(${name} ${forwarded})
endfunction()

# Discovery at test time (the include file below, run by ctest) keeps the build from running
# every test program once more; the list is made again only when the program is newer than it.
# A process per case costs each case the sanitizer runtime's start and its leak check at exit
# (about 0.2 s on an idle machine, more than most cases take): per suite, a run starts a few
# hundred processes instead of thousands.
set(YQ_TEST_LIST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/YqTestList.cmake)
function(yq_register_gtests target)
  cmake_parse_arguments(A "PER_CASE" "COST" "LABELS;TEST_COSTS" ${ARGN})
  set(mode SUITE)
  if(A_PER_CASE)
    set(mode CASE)
  endif()
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_ctest")
  set(list_file "${base}_tests.cmake")
  string(CONCAT content
    "if(EXISTS [==[$<TARGET_FILE:${target}>]==])\n"
    "  if(NOT EXISTS [==[${list_file}]==] OR\n"
    "     NOT [==[${list_file}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==] OR\n"
    "     NOT [==[${list_file}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR\n"
    "     NOT [==[${list_file}]==] IS_NEWER_THAN [==[${YQ_TEST_LIST_SCRIPT}]==])\n"
    "    include([==[${YQ_TEST_LIST_SCRIPT}]==])\n"
    "    yq_write_test_list(EXECUTABLE [==[$<TARGET_FILE:${target}>]==]\n"
    "      WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==] OUT [==[${list_file}]==] MODE ${mode}\n"
    "      COST [==[${A_COST}]==] LABELS [==[${A_LABELS}]==] TEST_COSTS [==[${A_TEST_COSTS}]==])\n"
    "  endif()\n"
    "  include([==[${list_file}]==])\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

set(YQ_BENCH_SMOKE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/YqBenchSmoke.py)
find_program(YQ_BENCH_PYTHON python3 REQUIRED)
function(yq_add_benchmark name)
  if(NOT YQ_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    message(STATUS "${name}: no benchmark sources yet")
    return()
  endif()
  # A benchmark that drives a GoogleTest fixture exists only in a tree that builds the tests;
  # without them the default benchmarks still configure and link.
  if(NOT YQ_BUILD_TESTS)
    foreach(lib IN LISTS A_LIBS)
      if(lib MATCHES "^GTest::")
        message(STATUS "${name}: needs the tests (${lib}), left out")
        return()
      endif()
    endforeach()
  endif()
  add_executable(${name} ${A_SOURCES})
  if(NOT TARGET yq_bench_support)
    # What every benchmark shares (tests/bench/README.md).
    add_library(yq_bench_support INTERFACE)
    target_include_directories(yq_bench_support INTERFACE ${PROJECT_SOURCE_DIR}/tests/bench)
  endif()
  target_link_libraries(${name} PRIVATE yq_warnings yq_bench_support ${A_LIBS} benchmark::benchmark_main)
  set_property(GLOBAL APPEND PROPERTY YQ_BENCHMARKS ${name})
  # Each benchmark also runs once at its smallest size in the test run, so one that stops
  # building or aborts fails there instead of rotting until somebody measures again.
  if(YQ_BUILD_TESTS)
    add_test(NAME bench:${name} COMMAND ${YQ_BENCH_PYTHON} ${YQ_BENCH_SMOKE_SCRIPT} $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(bench:${name} PROPERTIES LABELS bench TIMEOUT 120)
  endif()
endfunction()

# A benchmark that names a library this configuration does not build (one made only with the
# tests, say) would otherwise fail late, at its link, as a missing -l<name>. Checked once every
# folder has declared its targets.
function(_yq_check_benchmark_libraries)
  get_property(benchmarks GLOBAL PROPERTY YQ_BENCHMARKS)
  foreach(bench IN LISTS benchmarks)
    get_target_property(libs ${bench} LINK_LIBRARIES)
    foreach(lib IN LISTS libs)
      # The project's own libraries are CamelCase names; system ones (dl, pthread) are not.
      if(lib MATCHES "^[A-Z][A-Za-z0-9_]*$" AND NOT TARGET ${lib})
        message(FATAL_ERROR "${bench} links to ${lib}, which this configuration does not build")
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER CALL _yq_check_benchmark_libraries)

# yq_build_tool(TARGET)
#   A program the build runs to make sources or data of other targets (a generator). In a tree
#   that only checks the sources compile (YQ_COMPILE_CHECK) it and every library it links are still
#   compiled and linked for real, so that it can run.
function(yq_build_tool target)
  set_property(GLOBAL APPEND PROPERTY YQ_BUILD_TOOLS ${target})
endfunction()

function(_yq_compile_for_real target)
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  if(imported OR type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  get_target_property(done ${target} _YQ_COMPILED_FOR_REAL)
  if(done)
    return()
  endif()
  set_target_properties(${target} PROPERTIES _YQ_COMPILED_FOR_REAL TRUE
    C_COMPILER_LAUNCHER "${YQ_REAL_COMPILER_LAUNCHER}" CXX_COMPILER_LAUNCHER "${YQ_REAL_COMPILER_LAUNCHER}"
    C_LINKER_LAUNCHER "" CXX_LINKER_LAUNCHER "")
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(TARGET ${lib})
      _yq_compile_for_real(${lib})
    endif()
  endforeach()
endfunction()

function(_yq_compile_build_tools_for_real)
  if(NOT YQ_COMPILE_CHECK)
    return()
  endif()
  get_property(tools GLOBAL PROPERTY YQ_BUILD_TOOLS)
  # Linked whole into every executable of the sanitizer build, through a generator expression.
  if(TARGET yq_sanitizer_defaults)
    list(APPEND tools yq_sanitizer_defaults)
  endif()
  foreach(tool IN LISTS tools)
    _yq_compile_for_real(${tool})
  endforeach()
endfunction()
cmake_language(DEFER CALL _yq_compile_build_tools_for_real)

# Adds every immediate subfolder that has a CMakeLists.txt of its own.
# A screen module (an OBJECT library under src/Screens) joins the screens every program shows.
function(yq_add_screen_module name)
  set_property(GLOBAL APPEND PROPERTY YQ_SCREEN_MODULES ${name})
endfunction()

function(yq_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# One precompiled header of the heavy boost and standard headers, built once and reused by every
# target that asks for it with yq_use_pch(target). Targets with their own compile definitions
# silently compile without it.
set(YQ_PCH_SOURCE ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
add_library(yq_pch OBJECT ${YQ_PCH_SOURCE})
target_link_libraries(yq_pch PRIVATE yq_warnings)
target_precompile_headers(yq_pch PRIVATE
  <string> <vector> <map> <memory> <functional> <mutex> <thread> <sstream>
  <boost/shared_ptr.hpp> <boost/function.hpp> <boost/bind/bind.hpp>
  <boost/lexical_cast.hpp> <boost/format.hpp> <boost/uuid/uuid.hpp>)

function(yq_use_pch target)
  target_precompile_headers(${target} REUSE_FROM yq_pch)
endfunction()

# Test sources spend about a fifth of their compile time parsing GoogleTest and GoogleMock, so every
# test program reuses one precompiled header of those and the shared heavy headers. Made on the
# first test program, once GTest has been found.
function(yq_use_test_pch target)
  if(NOT TARGET yq_test_pch)
    add_library(yq_test_pch OBJECT ${YQ_PCH_SOURCE})
    target_link_libraries(yq_test_pch PRIVATE yq_warnings GTest::gmock)
    # Compiled as the test programs are (position-independent executable code), or gcc refuses
    # the header there.
    set_target_properties(yq_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(yq_test_pch PRIVATE -fPIE)
    target_precompile_headers(yq_test_pch PRIVATE
      <gtest/gtest.h> <gmock/gmock.h>
      <string> <vector> <map> <memory> <functional> <mutex> <thread> <sstream>
      <boost/shared_ptr.hpp> <boost/function.hpp> <boost/bind/bind.hpp>
      <boost/lexical_cast.hpp> <boost/format.hpp>)
  endif()
  target_precompile_headers(${target} REUSE_FROM yq_test_pch)
endfunction()

# yq_embed_text(TARGET HEADER <name.h> SYMBOL <name> FILE <path>)
#   Makes the text of a committed file a constant of the target's sources: the generated header
#   <name.h> (on the target's private include path) holds `inline constexpr char <name>[]`. The
#   file is read at configure time and a change to it configures again, so one source file (a
#   schema, say) serves every program and test that needs it without a copy in the sources.
function(yq_embed_text target)
  cmake_parse_arguments(A "" "HEADER;SYMBOL;FILE" "" ${ARGN})
  file(READ ${A_FILE} text)
  string(FIND "${text}" ")YQ_EMBEDDED\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${A_FILE} holds the closing mark of the embedded text")
  endif()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded/${target})
  set(content "#pragma once\n// Made by the build from ${A_FILE}; edit that file.\n")
  string(APPEND content "inline constexpr char ${A_SYMBOL}[] = R\"YQ_EMBEDDED(${text})YQ_EMBEDDED\";\n")
  # Written only when the text changed, so an unrelated configure rebuilds nothing.
  set(old "")
  if(EXISTS ${folder}/${A_HEADER})
    file(READ ${folder}/${A_HEADER} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${folder}/${A_HEADER} "${content}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${A_FILE})
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
