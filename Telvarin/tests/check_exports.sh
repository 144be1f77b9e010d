#!/bin/sh
# libTelvarin.so must export exactly the six functions the main program binds.
set -eu
expected="DeleteRemoteCommandRequest
GetExecuteControlMethodName
GetGetControlPropertyValueMethodName
YqRemoteController_CreateByAddress
YqRemoteController_CreateOverDataStream
YqRemoteController_Ut_CreateRemoteCommandRequestFromString"
actual=$(nm -D --defined-only "$1" | awk '$2 ~ /^[TDBRVW]$/ {print $3}' | sed 's/@.*//' | LC_ALL=C sort -u)
if [ "$actual" != "$expected" ]; then
  echo "exports differ:"; echo "$actual"; exit 1
fi
echo "exports ok"
