# Writes the page's service worker: app/web/sw.js with the files it caches
# and its version, a hash of those files as they are in the page's folder,
# written in. A build whose files differ in one byte has another version.
#
# cmake -DTEMPLATE=app/web/sw.js -DFOLDER=build-web/page -DFILES="index.html;..."
#       -DOUTPUT=build-web/page/sw.js -P write_service_worker.cmake

cmake_minimum_required(VERSION 3.25)

set(hashes "")
set(quoted "'./'")
foreach(file IN LISTS FILES)
  file(SHA256 "${FOLDER}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 version)

file(READ "${TEMPLATE}" worker)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
string(REPLACE "@FILES@" "${quoted}" worker "${worker}")
file(WRITE "${OUTPUT}" "${worker}")
