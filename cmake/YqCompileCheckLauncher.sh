#!/bin/sh
# Compiler launcher of a tree that only proves every source compiles (YQ_COMPILE_CHECK): an object
# is parsed, analysed and its templates instantiated, so every error and warning of the front end
# is reported, but no code is generated; an empty file stands in for it, since nothing in such a
# tree is linked. Any other output (a precompiled header the other sources read) is made for real.
out=
compiles=0
prev=
for arg in "$@"; do
  [ "$prev" = -o ] && out=$arg
  [ "$arg" = -c ] && compiles=1
  prev=$arg
done
case $out in
  *.o)
    if [ "$compiles" = 1 ]; then
      "$@" -fsyntax-only && : >"$out"
      exit
    fi
    ;;
esac
exec "$@"
