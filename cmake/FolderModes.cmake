# Run by the install, for every component, twice: with kartoteka_step
# `note` before the first file, to note which of kartoteka_folders (under
# the prefix, or absolute) and their parents are not there yet, and with
# `set` after the last, to give those the install made 0755. CMake makes
# folders under the umask of whoever installs, so 077 would leave them
# 0700; folders that were there before are left as they were.
if(kartoteka_step STREQUAL "note")
  set(kartoteka_new_folders "")
  foreach(kartoteka_folder IN LISTS kartoteka_folders)
    if(NOT IS_ABSOLUTE "${kartoteka_folder}")
      set(kartoteka_folder "${CMAKE_INSTALL_PREFIX}/${kartoteka_folder}")
    endif()
    set(kartoteka_folder "$ENV{DESTDIR}${kartoteka_folder}")
    while(NOT EXISTS "${kartoteka_folder}")
      list(APPEND kartoteka_new_folders "${kartoteka_folder}")
      get_filename_component(kartoteka_folder "${kartoteka_folder}"
                             DIRECTORY)
    endwhile()
  endforeach()
elseif(kartoteka_step STREQUAL "set")
  foreach(kartoteka_folder IN LISTS kartoteka_new_folders)
    if(IS_DIRECTORY "${kartoteka_folder}")
      file(CHMOD "${kartoteka_folder}" PERMISSIONS OWNER_READ OWNER_WRITE
           OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
endif()
