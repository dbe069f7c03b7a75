# velmora-services, the game's online services: a library of its own (the
# store, the API, the replay workers) and the program. It links the game's
# rules through the replay library only, never the window or the sound.
if(EMSCRIPTEN)
  return()
endif()
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(SERVICES_DEPS REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libpq zlib libcrypto)

file(GLOB services_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/services/*.cpp)
add_library(services STATIC ${services_srcs})
target_include_directories(services PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(services PRIVATE ${VELMORA_WARNINGS})
target_link_libraries(services PUBLIC PkgConfig::SERVICES_DEPS nlohmann_json::nlohmann_json Threads::Threads)
if(TARGET replay)
  target_link_libraries(services PUBLIC replay)
endif()

add_executable(velmora-services ${CMAKE_SOURCE_DIR}/src/services/main/main.cpp)
target_compile_options(velmora-services PRIVATE ${VELMORA_WARNINGS})
target_link_libraries(velmora-services PRIVATE services)
# The replay reaches the platform layer only for where the program lies
# (SDL_GetBasePath): the libraries of drawing, fonts and sound are left out.
target_link_options(velmora-services PRIVATE -Wl,--as-needed)

if(VELMORA_TESTS)
  # The same server with a stand-in for the replay, for the kill tests.
  file(GLOB services_test_server_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/services/server/*.cpp)
  add_executable(velmora-services-test ${services_test_server_srcs})
  target_compile_options(velmora-services-test PRIVATE ${VELMORA_WARNINGS})
  target_include_directories(velmora-services-test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(velmora-services-test PRIVATE services)

  file(GLOB services_test_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/services/*.cpp)
  add_executable(services_tests ${services_test_srcs})
  target_compile_options(services_tests PRIVATE ${VELMORA_WARNINGS})
  target_include_directories(services_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(services_tests PRIVATE services GTest::gtest_main)
  target_compile_definitions(services_tests PRIVATE
    VELMORA_SERVICES_TEST_SERVER="$<TARGET_FILE:velmora-services-test>"
    VELMORA_SERVICES_BINARY="$<TARGET_FILE:velmora-services>")
  add_dependencies(services_tests velmora-services-test velmora-services)
  if(TARGET velmora)
    target_compile_definitions(services_tests PRIVATE VELMORA_BINARY="$<TARGET_FILE:velmora>")
    add_dependencies(services_tests velmora)
  endif()
  gtest_discover_tests(services_tests DISCOVERY_MODE PRE_TEST)
endif()

if(VELMORA_BENCH)
  add_executable(services_bench ${CMAKE_SOURCE_DIR}/bench/services/services_bench.cpp)
  target_compile_options(services_bench PRIVATE ${VELMORA_WARNINGS})
  target_link_libraries(services_bench PRIVATE services platform game)
  target_include_directories(services_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
