# The browser build (emcmake): SDL2, SDL2_ttf with FreeType, SDL2_image and
# SDL2_mixer come as static WebAssembly libraries from VELMORA_WEB_PREFIX
# (scripts/web/build.sh makes them), and the page gets the game's data and
# the cut-down fonts as velmora.data.
set(VELMORA_WEB_PREFIX "" CACHE PATH "Where the WebAssembly SDL2 family is installed")
set(VELMORA_WEB_FONTS "" CACHE PATH "Folder of the font files the page ships")
if(NOT VELMORA_WEB_PREFIX OR NOT VELMORA_WEB_FONTS)
  message(FATAL_ERROR "The browser build is made by scripts/web/build.sh")
endif()

# Ahead of emscripten's own (SDL 1) headers, which it puts on every compile.
include_directories(BEFORE ${VELMORA_WEB_PREFIX}/include/SDL2)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${VELMORA_WEB_PREFIX}/lib/libSDL2_ttf.a ${VELMORA_WEB_PREFIX}/lib/libfreetype.a
  ${VELMORA_WEB_PREFIX}/lib/libSDL2_image.a ${VELMORA_WEB_PREFIX}/lib/libSDL2_mixer.a
  ${VELMORA_WEB_PREFIX}/lib/libSDL2.a)

function(velmora_web_program)
  if(NOT TARGET velmora)
    return()
  endif()
  set(web ${CMAKE_SOURCE_DIR}/src/platform/web)
  target_link_options(velmora PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sMAXIMUM_MEMORY=268435456
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -lidbfs.js
    "SHELL:--js-library ${web}/library.js"
    "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--pre-js ${web}/tabs.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
    "SHELL:--preload-file ${VELMORA_WEB_FONTS}@/fonts"
    "SHELL:--exclude-file *.chars")
  # What goes into velmora.data: a changed file packs it again.
  file(GLOB packed CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/* ${VELMORA_WEB_FONTS}/*.ttf ${VELMORA_WEB_FONTS}/*.otf)
  set_property(TARGET velmora APPEND PROPERTY LINK_DEPENDS ${web}/library.js ${web}/pre.js ${web}/tabs.js ${packed})
  set_target_properties(velmora PROPERTIES SUFFIX ".js")
endfunction()
cmake_language(DEFER CALL velmora_web_program)
