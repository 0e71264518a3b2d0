# The page: index.html, the module's script and wasm, a start-up package with what the game
# reads at start-up (symbols, the shell's pictures, the index of every picture's size,
# settings), a package of pictures for each chamber that the page fetches once the title
# shows, and beside them, as plain files, what the browser fetches by address (sounds, fonts,
# the shipped pages). Everything under content/ is picked up as it is: new chambers need no
# change here.
set(FC_WEB_OUT ${CMAKE_BINARY_DIR}/web)
set(FC_WEB_DIR ${CMAKE_SOURCE_DIR}/platform/web)
set(FC_CONTENT ${CMAKE_SOURCE_DIR}/content)
set(FC_FETCHED sound fonts pages)
# The pages are small and also go into the package: the link settings are checked at start-up
# against the pages that exist.
set(FC_NOT_PACKAGED sound fonts)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${FC_WEB_DIR}/*.cpp)
file(GLOB_RECURSE FC_CONTENT_FILES CONFIGURE_DEPENDS ${FC_CONTENT}/*)

# The packages, laid out by a program of the game's own run under node (it reads the
# pictures' sizes as the game does): the start-up package's folder and the chambers' packages.
add_executable(fc_web_pack ${FC_WEB_DIR}/pack/WebPackMain.cpp)
target_link_libraries(fc_web_pack PRIVATE fc_common)
target_link_options(fc_web_pack PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
                    -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1)
set_target_properties(fc_web_pack PROPERTIES SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web-tools)
# Plain node: the toolchain's own runner asks node for options it no longer has.
find_program(FC_NODE node REQUIRED)
set(FC_STARTUP ${CMAKE_BINARY_DIR}/web-startup/content)
set(FC_PACKED ${CMAKE_BINARY_DIR}/web-startup/packed.stamp)
add_custom_command(OUTPUT ${FC_PACKED}
  COMMAND ${FC_NODE} $<TARGET_FILE:fc_web_pack> ${FC_CONTENT} ${FC_STARTUP} ${FC_WEB_OUT} ${FC_NOT_PACKAGED}
  COMMAND ${CMAKE_COMMAND} -E touch ${FC_PACKED}
  DEPENDS fc_web_pack ${FC_CONTENT_FILES}
  COMMENT "Packing the content for the page" VERBATIM)
add_custom_target(fc_web_packages DEPENDS ${FC_PACKED})

add_executable(fourchambers ${WEB_SOURCES})
target_link_libraries(fourchambers PRIVATE fc_common)
add_dependencies(fourchambers fc_web_packages)
set_target_properties(fourchambers PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FC_WEB_OUT} SUFFIX .js)

target_link_options(fourchambers PRIVATE
  --no-entry
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--js-library ${FC_WEB_DIR}/glue_library.js"
  "SHELL:--pre-js ${FC_WEB_DIR}/page.js"
  "SHELL:--preload-file ${FC_STARTUP}@/content")
set_property(TARGET fourchambers APPEND PROPERTY LINK_DEPENDS
  ${FC_WEB_DIR}/glue_library.js ${FC_WEB_DIR}/page.js ${FC_WEB_DIR}/index.html ${FC_PACKED})

set(copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${FC_WEB_DIR}/index.html ${FC_WEB_OUT}/)
foreach(dir ${FC_FETCHED})
  list(APPEND copies COMMAND ${CMAKE_COMMAND} -E rm -rf ${FC_WEB_OUT}/content/${dir}
       COMMAND ${CMAKE_COMMAND} -E copy_directory ${FC_CONTENT}/${dir} ${FC_WEB_OUT}/content/${dir})
endforeach()
add_custom_command(TARGET fourchambers POST_BUILD ${copies} VERBATIM)
