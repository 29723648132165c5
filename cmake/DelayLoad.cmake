# System DLLs that the first paint of the main window does not use load on the first call into
# them instead of at process start: every one loaded at start costs the start its mapping, its
# imports and its initialisation (under Wine some also load Unix libraries). The calls stay
# ordinary calls; mingw-w64's delay-load helper (libmingwex) loads the DLL on the first one.
#
# korvel_delay_import(dll) makes the interface library korvel_delayed_<dll>: an import library
# made by dlltool --output-delaylib from every function the toolchain's own import library of
# <dll> names. Link it instead of <dll>. These are DLLs of every supported Windows, so a missing
# one is not handled.
#
# Only for DLLs whose callers call the functions by their own names: ld drops a delay thunk
# that is reached only through its __imp_ pointer (a dllimport declaration), and the call then
# jumps to 0. commctrl.h declares with dllimport unless WINCOMMCTRLAPI is defined, oleauto.h
# unless _OLEAUT32_ is, so users of those delayed libraries get them defined; wininet.h always
# declares with dllimport, and libcurl is built calling crypt32 that way, so those two stay
# ordinary imports.
function(korvel_delay_import dll)
  set(target korvel_delayed_${dll})
  if(TARGET ${target})
    return()
  endif()
  find_library(KORVEL_IMPORT_LIB_${dll} NAMES lib${dll}.a REQUIRED NO_CACHE)
  set(folder "${CMAKE_BINARY_DIR}/delayload")
  set(library "${folder}/lib${dll}_delayed.a")
  if(NOT EXISTS "${library}" OR "${KORVEL_IMPORT_LIB_${dll}}" IS_NEWER_THAN "${library}")
    file(MAKE_DIRECTORY "${folder}")
    execute_process(COMMAND "${CMAKE_NM}" -g --defined-only "${KORVEL_IMPORT_LIB_${dll}}"
                    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    # Functions are the "T" symbols, stdcall-decorated ("_Name@8"); the DLL exports "Name".
    string(REGEX MATCHALL "[0-9a-f]+ T _[^\n]+" functions "${symbols}")
    list(TRANSFORM functions REPLACE "^[0-9a-f]+ T _" "")
    list(REMOVE_DUPLICATES functions)
    list(JOIN functions "\n" exports)
    file(WRITE "${folder}/${dll}.def" "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND "${CMAKE_DLLTOOL}" --kill-at --input-def "${folder}/${dll}.def" --dllname ${dll}.dll
                            --output-delaylib "${library}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE "${library}")
endfunction()

if(KORVEL_WIN32)
  # comctl32: tool tips and the native edit box; iphlpapi: the device identity of the analytics
  # (libcurl loads its own copy itself); bcrypt: libcurl's random numbers; usp10: shaping of
  # right-to-left text; oleacc, oleaut32: the accessible objects, made when a screen reader
  # first asks.
  foreach(dll comctl32 iphlpapi bcrypt usp10 oleacc oleaut32)
    korvel_delay_import(${dll})
  endforeach()
  target_compile_definitions(korvel_delayed_comctl32 INTERFACE WINCOMMCTRLAPI=)
  # oleauto.h and olectl.h declare without dllimport when built as oleaut32's own source.
  target_compile_definitions(korvel_delayed_oleaut32 INTERFACE _OLEAUT32_)
endif()

# Makes the link of an executable write its map and checks after the link that no delay-loaded
# function was reached only through a dllimport pointer (check_delay_imports.py).
function(korvel_check_delay_imports target)
  if(NOT KORVEL_WIN32)
    return()
  endif()
  set(map "${CMAKE_CURRENT_BINARY_DIR}/${target}.map")
  target_link_options(${target} PRIVATE "-Wl,-Map,${map}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/cmake/check_delay_imports.py" "${map}" "$<TARGET_FILE:${target}>"
    VERBATIM)
endfunction()
