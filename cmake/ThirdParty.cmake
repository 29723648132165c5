# Third-party code comes from Debian: headers from -dev packages, sources unpacked by
# scripts/bootstrap.sh into ${KORVEL_DEPS_CACHE}/src. Nothing third-party is committed.

set(KORVEL_THIRD_PARTY_SRC "${KORVEL_DEPS_CACHE}/src")

# RapidJSON and stb_image: header-only, from rapidjson-dev and libstb-dev.
add_library(third_party_headers INTERFACE)
target_include_directories(third_party_headers SYSTEM INTERFACE /usr/include/stb)
if(KORVEL_WIN32)
  # The cross compiler does not search /usr/include; expose only these two libraries.
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/third_party_include")
  foreach(dir rapidjson stb)
    if(NOT EXISTS "${CMAKE_BINARY_DIR}/third_party_include/${dir}")
      file(CREATE_LINK "/usr/include/${dir}" "${CMAKE_BINARY_DIR}/third_party_include/${dir}" SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(third_party_headers SYSTEM INTERFACE
    "${CMAKE_BINARY_DIR}/third_party_include" "${CMAKE_BINARY_DIR}/third_party_include/stb")
endif()

# The LZMA SDK's C folder from Debian's 7zip source package: the 7z decoder.
file(GLOB KORVEL_7ZIP_DIRS LIST_DIRECTORIES true "${KORVEL_THIRD_PARTY_SRC}/7zip-*")
list(SORT KORVEL_7ZIP_DIRS)
list(POP_BACK KORVEL_7ZIP_DIRS KORVEL_7ZIP_DIR)
if(NOT KORVEL_7ZIP_DIR OR NOT EXISTS "${KORVEL_7ZIP_DIR}/C/7zDec.c")
  message(FATAL_ERROR "7zip sources missing under ${KORVEL_THIRD_PARTY_SRC}: run scripts/bootstrap.sh")
endif()
set(LZMA_C "${KORVEL_7ZIP_DIR}/C")
add_library(lzma_sdk STATIC
  ${LZMA_C}/7zAlloc.c ${LZMA_C}/7zArcIn.c ${LZMA_C}/7zBuf.c ${LZMA_C}/7zBuf2.c
  ${LZMA_C}/7zCrc.c ${LZMA_C}/7zCrcOpt.c ${LZMA_C}/7zDec.c ${LZMA_C}/7zStream.c
  ${LZMA_C}/Bcj2.c ${LZMA_C}/Bra.c ${LZMA_C}/Bra86.c ${LZMA_C}/BraIA64.c
  ${LZMA_C}/CpuArch.c ${LZMA_C}/Delta.c ${LZMA_C}/Lzma2Dec.c ${LZMA_C}/LzmaDec.c
  ${LZMA_C}/Md5.c)
target_include_directories(lzma_sdk SYSTEM PUBLIC ${LZMA_C})
# PPMd stays out: the decoder tests "#ifdef Z7_PPMD_SUPPORT", so it must not be defined at all.
set_target_properties(lzma_sdk PROPERTIES C_STANDARD 99)
target_compile_options(lzma_sdk PRIVATE -w)
if(KORVEL_SANITIZE OR KORVEL_FUZZ)
  # The SDK reads unaligned words on x86 on purpose; the rest of UBSan stays on for it.
  target_compile_options(lzma_sdk PRIVATE -fno-sanitize=alignment)
endif()

# libcurl: cross-built once (static, Schannel, HTTP and HTTPS only) into the cache.
if(KORVEL_WIN32)
  set(KORVEL_CURL_PREFIX "${KORVEL_DEPS_CACHE}/curl-i686")
  if(NOT EXISTS "${KORVEL_CURL_PREFIX}/lib/libcurl.a")
    message(STATUS "Building libcurl into ${KORVEL_CURL_PREFIX} (once)")
    execute_process(
      COMMAND "${CMAKE_SOURCE_DIR}/scripts/build-curl.sh" "${KORVEL_THIRD_PARTY_SRC}" "${KORVEL_DEPS_CACHE}"
              "${CMAKE_SOURCE_DIR}/cmake/toolchain-mingw-i686.cmake"
      RESULT_VARIABLE curl_result)
    if(NOT curl_result EQUAL 0)
      message(FATAL_ERROR "libcurl build failed")
    endif()
  endif()
  add_library(curl_static STATIC IMPORTED GLOBAL)
  set_target_properties(curl_static PROPERTIES
    IMPORTED_LOCATION "${KORVEL_CURL_PREFIX}/lib/libcurl.a"
    INTERFACE_INCLUDE_DIRECTORIES "${KORVEL_CURL_PREFIX}/include"
    INTERFACE_COMPILE_DEFINITIONS CURL_STATICLIB
    INTERFACE_LINK_LIBRARIES "ws2_32;crypt32;secur32;korvel_delayed_bcrypt;advapi32")
endif()

# GoogleTest from Debian's googletest sources, built for this toolchain.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
