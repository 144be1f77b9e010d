#!/bin/sh
# Compiler and linker launcher of a tree that only proves every source compiles (YQ_COMPILE_CHECK).
# An object is parsed, analysed and its templates instantiated, so every error and warning of the
# front end is reported, but no code is generated; an empty file stands in for it. A link (a
# program or shared library that other targets wait for) then only leaves an empty file too.
# Any other output (a precompiled header the other sources read) is made for real. The programs
# the build runs, and what they link, are launched without this (see yq_build_tool).
out=
compiles=0
prev=
for arg in "$@"; do
  [ "$prev" = -o ] && out=$arg
  [ "$arg" = -c ] && compiles=1
  prev=$arg
done
if [ "$compiles" = 0 ] && [ -n "$out" ]; then
  : >"$out"
  exit
fi
case $out in
  *.o)
    "$@" -fsyntax-only && : >"$out"
    exit
    ;;
esac
exec "$@"
