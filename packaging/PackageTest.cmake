# cmake -DCPACK=... -DBUILD_DIR=... -DOUT=... -DVERSION=... -DAPP_ID=... -P PackageTest.cmake: builds the .deb
# from the build into OUT, checks its layout and control fields, starts the packaged game headless and in a
# window (under xvfb-run), and runs Debian's package checker (lintian) and the desktop entry and AppStream
# validators on it. Each tool that is not installed is left out, with a note. Any finding fails the test.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs deb_count)
if(NOT result EQUAL 0 OR NOT deb_count EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB failed (${result}, ${deb_count} packages):\n${out}\n${err}")
endif()
set(deb ${debs})

function(run_or_fail what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run_or_fail("dpkg-deb -f" dpkg-deb -f ${deb} Version Section Depends)
if(NOT out MATCHES "Version: ${VERSION}\n" OR NOT out MATCHES "Section: games\n"
   OR NOT out MATCHES "Depends: [^\n]*fonts-dejavu-core")
  message(FATAL_ERROR "the package's control fields are wrong:\n${out}")
endif()

# The game in /usr/games, Debian's copyright and changelog in place of the licence, no font (the game
# uses the one of fonts-dejavu-core), and nothing else of the plain install's layout.
run_or_fail("dpkg-deb -c" dpkg-deb -c ${deb})
set(listing "${out}")
set(doc usr/share/doc/nimbus-fold)
foreach(path usr/games/nimbus-fold ${doc}/copyright ${doc}/changelog.gz usr/share/man/man6/nimbus-fold.6.gz
             usr/share/applications/${APP_ID}.desktop usr/share/metainfo/${APP_ID}.metainfo.xml
             usr/share/icons/hicolor/256x256/apps/nimbus-fold.png usr/share/nimbus-fold/content/Scenes/Main.json)
  string(FIND "${listing}" " ./${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks /${path}; it holds:\n${listing}")
  endif()
endforeach()
foreach(path usr/bin/nimbus-fold ${doc}/LICENSE usr/share/nimbus-fold/content/Fonts/)
  string(FIND "${listing}" " ./${path}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the package holds /${path}, which belongs to the plain install only")
  endif()
endforeach()
if(NOT listing MATCHES "\n-rwxr-xr-x [^\n]* \\./usr/games/nimbus-fold\n")
  message(FATAL_ERROR "/usr/games/nimbus-fold is not a file everyone may run")
endif()

set(root ${OUT}/root)
run_or_fail("dpkg-deb -x" dpkg-deb -x ${deb} ${root})

# The changelog and the AppStream releases name the package's version first.
run_or_fail("gzip -dc" gzip -dc ${root}/${doc}/changelog.gz)
if(NOT out MATCHES "^nimbus-fold \\(${VERSION}\\) ")
  string(REGEX MATCH "^[^\n]*" top "${out}")
  message(FATAL_ERROR "the changelog's latest entry is not version ${VERSION}: ${top}")
endif()
file(READ ${root}/usr/share/metainfo/${APP_ID}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" found "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the metainfo's latest release is '${CMAKE_MATCH_1}', not version ${VERSION}")
endif()

# The packaged game finds its content from /usr/games, and in a window its text in the system's font.
file(MAKE_DIRECTORY ${OUT}/run)
execute_process(COMMAND ${root}/usr/games/nimbus-fold --headless --frames 30 --seed 7 --data-dir ${OUT}/data
                WORKING_DIRECTORY ${OUT}/run RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT "${out}${err}" MATCHES "30 frames in")
  message(FATAL_ERROR "the packaged game failed headless (${result}):\n${out}\n${err}")
endif()
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 640x1024x24" ${root}/usr/games/nimbus-fold --size 540x960
                          --frames 30 --seed 7 --data-dir ${OUT}/data --screenshot ${OUT}/run/shot.png
                  WORKING_DIRECTORY ${OUT}/run RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0 OR NOT EXISTS ${OUT}/run/shot.png OR "${out}${err}" MATCHES "\\[error\\]")
    message(FATAL_ERROR "the packaged game's window run failed or logged errors (${result}):\n${out}\n${err}")
  endif()
else()
  message(STATUS "xvfb-run is not installed: the packaged game's window not tried")
endif()

find_program(LINTIAN lintian)
if(LINTIAN)
  # Tags go to standard output; as root lintian also warns on standard error about that, which is no finding.
  execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${deb}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "lintian ${deb} (${result}):\n${out}\n${err}")
  endif()
  message(STATUS "lintian: no findings")
else()
  message(STATUS "lintian is not installed: not run")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${root}/usr/share/applications/${APP_ID}.desktop
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate (${result}):\n${out}\n${err}")
  endif()
  message(STATUS "desktop-file-validate: clean")
else()
  message(STATUS "desktop-file-validate is not installed: not run")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  # The metainfo file on its own, then the installed tree (the metainfo with its desktop entry and icon).
  run_or_fail("appstreamcli validate" ${APPSTREAMCLI} validate --no-net --strict
              ${root}/usr/share/metainfo/${APP_ID}.metainfo.xml)
  run_or_fail("appstreamcli validate-tree" ${APPSTREAMCLI} validate-tree --no-net --strict ${root})
  message(STATUS "appstreamcli validate: passed")
else()
  message(STATUS "appstreamcli is not installed: not run")
endif()
message(STATUS "built and checked ${deb}")
file(REMOVE_RECURSE ${OUT})
