# The page: index.html, the module's script and wasm, a data package with the content the
# game reads at start-up (symbols, pictures, settings), and beside it, as plain files, what
# the browser fetches by address (sounds, fonts, the shipped pages). Everything under
# content/ is picked up as it is: new chambers need no change here.
set(FC_WEB_OUT ${CMAKE_BINARY_DIR}/web)
set(FC_WEB_DIR ${CMAKE_SOURCE_DIR}/platform/web)
set(FC_CONTENT ${CMAKE_SOURCE_DIR}/content)
set(FC_FETCHED sound fonts pages)
# The pages are small and also go into the package: the link settings are checked at start-up
# against the pages that exist.
set(FC_NOT_PACKAGED sound fonts)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${FC_WEB_DIR}/*.cpp)
file(GLOB_RECURSE FC_CONTENT_FILES CONFIGURE_DEPENDS ${FC_CONTENT}/*)
add_executable(fourchambers ${WEB_SOURCES})
target_link_libraries(fourchambers PRIVATE fc_common)
set_target_properties(fourchambers PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FC_WEB_OUT} SUFFIX .js)

set(excluded "")
foreach(dir ${FC_NOT_PACKAGED})
  list(APPEND excluded "SHELL:--exclude-file '${FC_CONTENT}/${dir}/*'")
endforeach()
target_link_options(fourchambers PRIVATE
  --no-entry
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--js-library ${FC_WEB_DIR}/glue_library.js"
  "SHELL:--pre-js ${FC_WEB_DIR}/page.js"
  "SHELL:--preload-file ${FC_CONTENT}@/content"
  ${excluded}
  "SHELL:--exclude-file '*.md'")
set_property(TARGET fourchambers APPEND PROPERTY LINK_DEPENDS
  ${FC_WEB_DIR}/glue_library.js ${FC_WEB_DIR}/page.js ${FC_WEB_DIR}/index.html ${FC_CONTENT_FILES})

set(copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${FC_WEB_DIR}/index.html ${FC_WEB_OUT}/)
foreach(dir ${FC_FETCHED})
  list(APPEND copies COMMAND ${CMAKE_COMMAND} -E rm -rf ${FC_WEB_OUT}/content/${dir}
       COMMAND ${CMAKE_COMMAND} -E copy_directory ${FC_CONTENT}/${dir} ${FC_WEB_OUT}/content/${dir})
endforeach()
add_custom_command(TARGET fourchambers POST_BUILD ${copies} VERBATIM)
