# Unit tests: one GoogleTest executable per behaviour group. In the win32 build ctest
# runs them under Wine through CMAKE_CROSSCOMPILING_EMULATOR (scripts/wine-run.sh).
enable_testing()

# korvel_add_test(name SOURCES ... [LIBS ...] [LABELS ...])
function(korvel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  if(KORVEL_WIN32)
    # Console test programs, but with the Windows "wmain" entry available to helpers.
    target_link_options(${name} PRIVATE -mconsole)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 240)
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# korvel_add_server_test(name SOURCES ... [LIBS ...]): a Win32 test program that runs under
# Wine with the local test servers of tests/servers up; their addresses are in its environment.
function(korvel_add_server_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} korvel_test_support GTest::gtest_main)
  target_link_options(${name} PRIVATE -mconsole)
  add_test(NAME ${name} COMMAND "${CMAKE_SOURCE_DIR}/tests/servers/run-with-servers.sh" "${CMAKE_BINARY_DIR}"
           $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 240 LABELS servers)
endfunction()
