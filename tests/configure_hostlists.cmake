# SPDX-License-Identifier: MIT
# Checks the build settings that list hosts with the configure step's own check (the function of
# cmake/hostlist.cmake, run by cmake -P, one process per value): each malformed list must stop it
# with a message that names the setting and the bad entry, and well-formed lists must pass. Then
# one configure of the source tree SOURCE_DIR in WORK_DIR with a malformed value of each setting
# shows that the configure step runs the check on both. Run with cmake -P.

# Runs the check on one value of setting in a process of its own: a rejected value ends it.
function(check setting value result_variable output_variable)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DSETTING=${setting}" "-DVALUE=${value}"
            -P "${CMAKE_CURRENT_LIST_DIR}/hostlist_check.cmake"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_variable} "${result}" PARENT_SCOPE)
  set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

# Runs the configure step of the source tree with both settings, the other one empty, so that no
# value stays behind in the cache.
function(configure setting value result_variable output_variable)
  set(QUILLMERE_ALLOWED_HOSTS "")
  set(QUILLMERE_NEGOTIATE_HOSTS "")
  set(${setting} "${value}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" -DBUILD_TESTING=OFF
            "-DQUILLMERE_ALLOWED_HOSTS=${QUILLMERE_ALLOWED_HOSTS}"
            "-DQUILLMERE_NEGOTIATE_HOSTS=${QUILLMERE_NEGOTIATE_HOSTS}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_variable} "${result}" PARENT_SCOPE)
  set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

set(failures "")

function(expect_rejected_by how setting value named)
  cmake_language(CALL ${how} ${setting} "${value}" result output)
  string(FIND "${output}" "${setting}: ${named}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    set(failures "${failures}\n${setting} [${value}] was not rejected naming '${named}':\n${output}"
        PARENT_SCOPE)
  endif()
endfunction()

function(expect_rejected setting value named)
  expect_rejected_by(check ${setting} "${value}" "${named}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(expect_accepted setting value)
  check(${setting} "${value}" result output)
  if(NOT result EQUAL 0)
    set(failures "${failures}\n${setting} [${value}] was rejected:\n${output}" PARENT_SCOPE)
  endif()
endfunction()

expect_rejected(QUILLMERE_ALLOWED_HOSTS "www.example.org;http://evil.test" "\"http://evil.test\"")
expect_rejected(QUILLMERE_ALLOWED_HOSTS "www.example.org;two words.test" "\"two words.test\"")
expect_rejected(QUILLMERE_ALLOWED_HOSTS " example.org" "\" example.org\"")
expect_rejected(QUILLMERE_ALLOWED_HOSTS "example.org:8080" "\"example.org:8080\"")
expect_rejected(QUILLMERE_ALLOWED_HOSTS "example.org/login" "\"example.org/login\"")
expect_rejected(QUILLMERE_ALLOWED_HOSTS "*.example.org" "\"*.example.org\"")
expect_rejected(QUILLMERE_ALLOWED_HOSTS "a.test;;b.test" "entry 2 is empty")
expect_rejected(QUILLMERE_ALLOWED_HOSTS "a.test;" "entry 2 is empty")
expect_accepted(QUILLMERE_ALLOWED_HOSTS ".example.org;trusted.test.;bücher.example;xn--bcher-kva.test")
expect_accepted(QUILLMERE_ALLOWED_HOSTS "")
# The same check: a pattern of the runtime's own ("*" or a list with commas) is no entry either.
expect_rejected(QUILLMERE_NEGOTIATE_HOSTS "*" "\"*\"")
expect_rejected(QUILLMERE_NEGOTIATE_HOSTS ".sso.example.org;*.example.org" "\"*.example.org\"")
expect_rejected(QUILLMERE_NEGOTIATE_HOSTS "a.example.org,b.example.org" "\"a.example.org,b.example.org\"")
expect_rejected(QUILLMERE_NEGOTIATE_HOSTS "https://sso.example.org" "\"https://sso.example.org\"")
expect_rejected(QUILLMERE_NEGOTIATE_HOSTS ";sso.example.org" "entry 1 is empty")
expect_accepted(QUILLMERE_NEGOTIATE_HOSTS ".sso.example.org;intranet.example.org.;bücher.example")

# The configure step checks both settings.
expect_rejected_by(configure QUILLMERE_ALLOWED_HOSTS "a.test;;b.test" "entry 2 is empty")
expect_rejected_by(configure QUILLMERE_NEGOTIATE_HOSTS "*" "\"*\"")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
