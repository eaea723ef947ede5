# Run by the install before its first file, for every component: makes
# each of kartoteka_folders (under the prefix, or absolute) and its
# parents that are not there yet, 0755. CMake makes folders under the
# umask of whoever installs, so 077 would leave them 0700; folders that
# were there before are left as they were.
foreach(kartoteka_folder IN LISTS kartoteka_folders)
  if(NOT IS_ABSOLUTE "${kartoteka_folder}")
    set(kartoteka_folder "${CMAKE_INSTALL_PREFIX}/${kartoteka_folder}")
  endif()
  set(kartoteka_folder "$ENV{DESTDIR}${kartoteka_folder}")
  set(kartoteka_new_folders "")
  while(NOT EXISTS "${kartoteka_folder}")
    list(PREPEND kartoteka_new_folders "${kartoteka_folder}")
    get_filename_component(kartoteka_folder "${kartoteka_folder}" DIRECTORY)
  endwhile()
  foreach(kartoteka_folder IN LISTS kartoteka_new_folders)
    file(MAKE_DIRECTORY "${kartoteka_folder}")
    file(CHMOD "${kartoteka_folder}" PERMISSIONS OWNER_READ OWNER_WRITE
         OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endforeach()
endforeach()
