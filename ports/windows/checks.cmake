# The group windows: each Windows target's build, tests under Wine and
# zip, one a windows-* preset.
set(windows ${configure})
list(FILTER windows INCLUDE REGEX "^windows-")
list(TRANSFORM windows REPLACE "^windows-" "")
foreach(arch IN LISTS windows)
  kartoteka_check(Windows.Build.${arch} SETUP windows_${arch})
endforeach()
kartoteka_check(Windows.ProgramsThatCannotStartFail REQUIRES windows_i686)
