#!/bin/sh
# The built library exports the six entry points and nothing else; the DLL needs only system
# libraries and carries its string table and version.
#   check_binary.sh <library> <objdump or nm> [strings]
set -e
library=$1 tool=$2 strings=$3
expected="DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer taldDllRegisterServer taldDllUnregisterServer"
case "$library" in
  *.dll)
    exports=$("$tool" -p "$library" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/\]/ {print $NF}' |
              grep -v Table | sort | tr '\n' ' ')
    imports=$("$tool" -p "$library" | awk '/DLL Name:/ {print tolower($3)}' | sort -u | tr '\n' ' ')
    for dll in $imports; do
      case "$dll" in
        kernel32.dll|advapi32.dll|ole32.dll|oleaut32.dll|msvcrt.dll|user32.dll|api-ms-win-*) ;;
        *) echo "needs $dll, not a system library"; exit 1 ;;
      esac
    done
    resources=$("${tool%objdump}windres" -J coff -O rc -i "$library")
    if [ -n "$strings" ]; then
      echo "$resources" | grep -q 'STRINGTABLE' || { echo "no string table"; exit 1; }
    fi
    echo "$resources" | grep -q "VALUE \"OriginalFilename\", \"$(basename "$library")" || { echo "no version"; exit 1; }
    ;;
  *)
    exports=$("$tool" -D --defined-only "$library" | awk '$2 ~ /^[TtWw]$/ {print $3}' | sort | tr '\n' ' ')
    ;;
esac
if [ "$exports" != "$expected " ]; then
  echo "exports: $exports"; echo "expected: $expected"; exit 1
fi
echo "exports and imports as expected"
