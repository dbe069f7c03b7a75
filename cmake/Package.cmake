# Installing and packaging: the game, its data, its desktop entry, icons and
# AppStream metainfo laid out as a Linux desktop expects them, and a Debian
# package of all that (`cmake --build build --target package`).
if(EMSCRIPTEN)
  return()  # the browser build is a page, not a package
endif()

set(VELMORA_VERSION 1.0.0)
set(VELMORA_APP_ID org.velmora.Velmora)
include(GNUInstallDirs)

# The icons are painted at build time by the game's own painting code.
add_executable(velmora-icons ${CMAKE_SOURCE_DIR}/tools/icons/MakeIcons.cpp)
target_compile_options(velmora-icons PRIVATE ${VELMORA_WARNINGS})
target_link_libraries(velmora-icons PRIVATE assets PkgConfig::SDL2)
set(VELMORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${VELMORA_ICON_DIR}/hicolor/512x512/apps/velmora.png
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy $<TARGET_FILE:velmora-icons> ${VELMORA_ICON_DIR}
  DEPENDS velmora-icons
  COMMENT "Painting the application icons")
add_custom_target(velmora-icon-set ALL DEPENDS ${VELMORA_ICON_DIR}/hicolor/512x512/apps/velmora.png)

configure_file(${CMAKE_SOURCE_DIR}/packaging/${VELMORA_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/packaging/${VELMORA_APP_ID}.metainfo.xml @ONLY)

# The game looks for data/ beside itself, then in ../share/velmora/ (see
# BundledData::standard), so both layouts need no path built in.
install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/data)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${VELMORA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${VELMORA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VELMORA_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${VELMORA_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <velmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arcade game: tap to make the goats jump the holes in their tracks")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # velmora_VERSION_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (the SDL2 family, the C++ runtime) come from what the binary
# links; the fonts it draws its texts with are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2, fonts-comic-neue")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package's contents and dependencies, checked with dpkg-deb.
if(VELMORA_TESTS)
  find_program(DPKG_DEB dpkg-deb)
  if(DPKG_DEB)
    add_test(NAME package_contents
      COMMAND ${CMAKE_SOURCE_DIR}/scripts/package-contents.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(package_contents PROPERTIES TIMEOUT 180)
  endif()
endif()
