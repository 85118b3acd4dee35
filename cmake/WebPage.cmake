# The browser build's page, in ${CMAKE_BINARY_DIR}/site: the game (nimbus-fold.js and .wasm), the content
# pack (content.data with its loader content.js, the same content/ tree as on the desktop), and the page
# files of app/web. scripts/web adds the icons, the build's version and the offline cache list.
set(NF_WEB_SITE ${CMAKE_BINARY_DIR}/site)
file(MAKE_DIRECTORY ${NF_WEB_SITE})

nf_executable(nimbus-fold SOURCES ${app_sources} DEPS nf_autoplay nf_screens nf_rewards nf_engine_web nf_engine_null)
set_target_properties(nimbus-fold PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${NF_WEB_SITE})
# No threads: they would need cross-origin isolation headers a plain web host cannot send. WebGL 2 only;
# the memory grows as the content loads; IDBFS keeps the data folder; the page calls the exported names.
target_link_options(nimbus-fold PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','allocateUTF8','FS','IDBFS']"
  # What SDL2's JavaScript calls: the sound starts on the first touch or key (autoResumeAudioContext).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-library-functions.json)
# In a file: the shell would read the names' "$" as its own.
file(WRITE ${CMAKE_BINARY_DIR}/sdl-library-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

# The content pack: rebuilt when a content file changes, without relinking the game.
file(GLOB_RECURSE nf_content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
find_program(NF_FILE_PACKAGER file_packager PATHS ${EMSCRIPTEN_ROOT_PATH}/tools /usr/share/emscripten/tools
             NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_custom_command(
  OUTPUT ${NF_WEB_SITE}/content.data ${NF_WEB_SITE}/content.js
  COMMAND ${NF_FILE_PACKAGER} ${NF_WEB_SITE}/content.data --preload ${CMAKE_SOURCE_DIR}/content@/content
          --js-output=${NF_WEB_SITE}/content.js --no-node
  DEPENDS ${nf_content_files}
  COMMENT "Packing the content for the browser"
  VERBATIM)
add_custom_target(nimbus-fold-content ALL DEPENDS ${NF_WEB_SITE}/content.data ${NF_WEB_SITE}/content.js)

file(GLOB nf_page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*)
set(nf_page_outputs "")
foreach(file ${nf_page_files})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${NF_WEB_SITE}/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${file} ${NF_WEB_SITE}/${name}
                     DEPENDS ${file} VERBATIM)
  list(APPEND nf_page_outputs ${NF_WEB_SITE}/${name})
endforeach()
add_custom_target(nimbus-fold-page ALL DEPENDS ${nf_page_outputs})
