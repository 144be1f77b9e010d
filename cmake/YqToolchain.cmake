# Compiler cache, warnings and sanitizers shared by every target of the project.

find_program(YQ_CCACHE ccache)
if(YQ_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${YQ_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${YQ_CCACHE})
endif()

# A tree that only has to prove every source compiles with its warnings (the clang check of
# scripts/test.sh) needs no code: its objects are checked by the front end alone and left empty
# (see the launcher), which roughly halves their compile. Nothing in it links, so build its
# objects only: `ninja $(ninja -t inputs all | grep '\.o$')`; a program or shared library those
# wait for is left as an empty file. The programs the build itself runs (yq_build_tool) and the
# libraries they link still compile and link for real.
option(YQ_COMPILE_CHECK "Check that every source compiles, generating no code (objects only, no links)" OFF)
set(YQ_REAL_COMPILER_LAUNCHER ${YQ_CCACHE})
if(YQ_COMPILE_CHECK)
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/YqCompileCheckLauncher.sh ${YQ_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/YqCompileCheckLauncher.sh ${YQ_CCACHE})
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/YqCompileCheckLauncher.sh)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/YqCompileCheckLauncher.sh)
endif()

# The default linker spends most of a test build's last minutes on the sanitizer programs' debug
# information; lld links the same programs several times faster. YQ_LLD=OFF keeps the default.
option(YQ_LLD "Link with lld where the compiler can use it" ON)
if(YQ_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld YQ_HAVE_LLD)
  if(YQ_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

add_library(yq_warnings INTERFACE)
target_compile_options(yq_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(YQ_WERROR)
  target_compile_options(yq_warnings INTERFACE -Werror)
endif()

if(YQ_SANITIZE)
  set(_yq_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${_yq_san})
  # gcc gives every undefined-behaviour check its own static record, and AddressSanitizer pads
  # each of those globals with a red zone: two thirds of every test program's writable data was
  # padding, 25 GB for the tree, and a CI run over a shared disk ran out of space. The globals of
  # our own code lose their red zones with them; indexing a fixed-size array past its end is still
  # caught by the undefined-behaviour bounds check, heap and stack overflows by AddressSanitizer.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(--param=asan-globals=0)
  endif()
  add_link_options(-fsanitize=address,undefined)
  # The sanitizers' check data is full of addresses: as position-independent executables the test
  # programs carried one run-time relocation for each (a third of every file). Fixed-address
  # executables drop them; the objects stay position-independent for the shared libraries.
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -no-pie")
  # The line tables and symbols a report needs stay, compressed (a sixth of each program), and
  # the libraries are thin archives naming their objects instead of a second copy of them.
  include(CheckLinkerFlag)
  check_linker_flag(CXX -Wl,--compress-debug-sections=zlib YQ_HAVE_COMPRESSED_DEBUG)
  if(YQ_HAVE_COMPRESSED_DEBUG)
    add_link_options(-Wl,--compress-debug-sections=zlib)
  endif()
  foreach(_yq_lang C CXX)
    set(CMAKE_${_yq_lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${_yq_lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
  # Every executable (each one links yq_warnings) carries the runtime defaults the sanitizer
  # build needs; see the file for why. Whole, since the runtime's own weak definition would
  # otherwise keep the archive's member out of the link.
  add_library(yq_sanitizer_defaults STATIC ${CMAKE_CURRENT_LIST_DIR}/YqSanitizerDefaults.c)
  target_link_libraries(yq_warnings INTERFACE
    "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<LINK_LIBRARY:WHOLE_ARCHIVE,yq_sanitizer_defaults>>")
endif()
if(YQ_TSAN)
  if(YQ_SANITIZE)
    message(FATAL_ERROR "YQ_TSAN and YQ_SANITIZE exclude each other")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
# Coverage for libFuzzer in every library a fuzz target links.
if(YQ_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Objects of the libraries that YQ loads at run time stay private unless exported on purpose.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
