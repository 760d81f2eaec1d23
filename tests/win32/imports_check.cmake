# Fails when a Windows program imports a DLL that Windows itself does not
# ship: linked statically, the programs run from a zip on a bare Windows.
#
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DPROGRAMS="a.exe;b.exe" -P imports_check.cmake

cmake_minimum_required(VERSION 3.25)

set(windows_own
  advapi32 comctl32 comdlg32 d2d1 dwrite gdi32 gdiplus imm32 kernel32 msvcrt ole32 oleacc oleaut32
  shcore shell32 user32 uxtheme version winmm ws2_32)

foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${OBJDUMP} -p ${program}
    OUTPUT_VARIABLE headers RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${program} failed")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${headers}")
  if(NOT names)
    message(FATAL_ERROR "${program}: no imports found, which cannot be right")
  endif()
  set(foreign)
  set(seen)
  foreach(line IN LISTS names)
    string(REGEX REPLACE "^DLL Name: (.+)\\.[dD][lL][lL]$" "\\1" dll "${line}")
    string(TOLOWER "${dll}" dll)
    list(APPEND seen ${dll})
    if(NOT dll IN_LIST windows_own AND NOT dll MATCHES "^api-ms-win-")
      list(APPEND foreign ${dll})
    endif()
  endforeach()
  if(foreign)
    message(FATAL_ERROR "${program} needs DLLs that Windows does not ship: ${foreign}")
  endif()
  message(STATUS "${program}: ${seen}")
endforeach()
