# Writes the page's service worker into SITE (the web build's folder) from WORKER
# (web/velvet-limit-sw.js), its @VERSION@ replaced by a short hash of every file the worker
# keeps (its FILES list): a new build of any of them is a new version, whose cache the browser
# fills whole before it uses it, so an old .wasm never meets a new script.
#   cmake -DSITE=build-web -DWORKER=web/velvet-limit-sw.js -P tools/build/web_version.cmake
file(READ ${WORKER} worker)
string(REGEX MATCH "const FILES = \\[[^]]*\\]" list "${worker}")
string(REGEX MATCHALL "'[^']+'" names "${list}")
set(all "")
foreach(quoted ${names})
  string(REPLACE "'" "" name ${quoted})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND all "${name} ${hash}\n")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 12 version)
string(REPLACE "@VERSION@" ${version} worker "${worker}")
file(WRITE ${SITE}/velvet-limit-sw.js "${worker}")
