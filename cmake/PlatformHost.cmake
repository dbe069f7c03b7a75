# The platform layer keeps what differs between the desktop and the browser in
# src/platform/desktop and src/platform/web; a build compiles one of them.
get_target_property(platform_srcs platform SOURCES)
if(EMSCRIPTEN)
  list(FILTER platform_srcs EXCLUDE REGEX "/src/platform/(desktop/|DeviceQueries\\.cpp$)")
else()
  list(FILTER platform_srcs EXCLUDE REGEX "/src/platform/web/")
endif()
set_property(TARGET platform PROPERTY SOURCES ${platform_srcs})
# The online services' HTTP: libcurl on the desktop, the browser's fetch in the page.
if(NOT EMSCRIPTEN)
  pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
  target_link_libraries(platform PUBLIC PkgConfig::CURL)
endif()
