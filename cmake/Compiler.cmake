# Flags shared by every target of a build.
if(KORVEL_WIN32)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601 WINVER=0x0601 NOMINMAX)
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--gc-sections)
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
    add_link_options(-s)
  endif()
else()
  add_compile_options(-fno-omit-frame-pointer)
endif()

add_compile_options(
  "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wno-unused-parameter;-Wno-missing-field-initializers>")

if(KORVEL_FUZZ)
  # Coverage for libFuzzer in every library; the fuzz targets add the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(KORVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# A subsystem lists its sources in one call: COMMON ones build everywhere, WIN32 ones only in the
# win32 build, HOST ones (the portable stand-ins of *Win32.cpp files) only in the native builds.
function(korvel_sources out)
  cmake_parse_arguments(S "" "" "COMMON;WIN32;HOST" ${ARGN})
  set(result ${S_COMMON})
  if(KORVEL_WIN32)
    list(APPEND result ${S_WIN32})
  else()
    list(APPEND result ${S_HOST})
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
