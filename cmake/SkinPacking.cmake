# Packs a skin folder into the 7z archive the program embeds: LZMA2, solid, compressed
# header, a CRC-32 per file. Every file in the folder goes in, whatever it is, except build
# and editor files; the archive is remade whenever a file is added, changed or removed.
find_program(KORVEL_7ZZ 7zz REQUIRED)

# korvel_pack_skin(<target> <skin folder> <output .7z>)
function(korvel_pack_skin target folder output)
  file(GLOB_RECURSE skin_files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${folder}/*")
  list(FILTER skin_files EXCLUDE REGEX "/(CMakeLists\\.txt|README[^/]*|\\.[^/]*)$")
  add_custom_command(OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E rm -f "${output}"
    COMMAND "${KORVEL_7ZZ}" a -t7z -m0=lzma2 -mx=9 -ms=on -mhc=on -bd -bso0 -bsp0
            "-xr!CMakeLists.txt" "-xr!README*" "-xr!.*" "${output}" "*"
    WORKING_DIRECTORY "${folder}"
    DEPENDS ${skin_files}
    COMMENT "Packing the skin ${folder}"
    VERBATIM)
  add_custom_target(${target} DEPENDS "${output}")
endfunction()
