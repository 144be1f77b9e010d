#!/bin/sh
# libCartavel.so must export exactly the six functions the main program binds.
set -eu
expected="Cartavel_Init
Cartavel_Uninit
MapFactory_CreateMapControlCore
MarshalUnivCoord_AreEqual
MarshalUnivCoord_GetLocalCoord
MarshalUnivCoord_GetWgsCoord"
actual=$(nm -D --defined-only "$1" | awk '$2 ~ /^[TDBRVWiu]$/ {print $3}' | sed 's/@.*//' | LC_ALL=C sort -u)
if [ "$actual" != "$expected" ]; then
  echo "exports differ:"; echo "$actual"; exit 1
fi
echo "exports ok"
