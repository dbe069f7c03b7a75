# -DVELMORA_SANITIZE=ON: everything built with AddressSanitizer and
# UndefinedBehaviorSanitizer, stopping at the first report.
# -DVELMORA_FUZZ=ON (clang): the fuzz targets of fuzz/, with the same
# sanitizers and libFuzzer's coverage on every library.
option(VELMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELMORA_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)

if(VELMORA_SANITIZE OR VELMORA_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VELMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELMORA_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
