# One libFuzzer program per fuzz/*.cpp (fuzz_NAME, its seeds in
# fuzz/corpus/NAME/), linked with the layers it reads.
if(VELMORA_FUZZ)
  file(GLOB fuzz_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  foreach(f ${fuzz_srcs})
    get_filename_component(fn ${f} NAME_WE)
    add_executable(fuzz_${fn} ${f})
    target_compile_options(fuzz_${fn} PRIVATE ${VELMORA_WARNINGS})
    target_include_directories(fuzz_${fn} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/fuzz)
    # The readers live in core and platform; no mode is needed.
    target_link_libraries(fuzz_${fn} PRIVATE platform core engine)
    if(fn MATCHES "^services_")  # the services' checks, with the game's replay
      target_link_libraries(fuzz_${fn} PRIVATE services)
    endif()
    target_link_options(fuzz_${fn} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()

# The kill test runs the game itself as a child process.
if(TARGET platform_tests AND TARGET velmora)
  target_compile_definitions(platform_tests PRIVATE VELMORA_BINARY="$<TARGET_FILE:velmora>")
  add_dependencies(platform_tests velmora)
endif()
