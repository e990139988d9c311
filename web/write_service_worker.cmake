# cmake -DSITE_DIR=... -DFILES=a,b,... -DTEMPLATE=sw.js.in -DOUTPUT=.../sw.js -P write_service_worker.cmake
# Writes the service worker with the site's files and a version hashed from their contents, so a
# build that changes any file gives browsers a new service worker and a new cache.
string(REPLACE "," ";" files "${FILES}")
list(SORT files)
set(digests "")
set(SITE_FILES "")
foreach(file IN LISTS files)
  if(NOT EXISTS "${SITE_DIR}/${file}")
    message(FATAL_ERROR "the site has no ${file}")
  endif()
  file(SHA256 "${SITE_DIR}/${file}" digest)
  string(APPEND digests "${digest} ${file}\n")
  string(APPEND SITE_FILES "  '${file}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 SITE_VERSION)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
# configure_file leaves an unchanged file as it was; the build still needs it newer than its inputs.
file(TOUCH_NOCREATE "${OUTPUT}")
