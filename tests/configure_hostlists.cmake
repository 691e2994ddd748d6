# SPDX-License-Identifier: MIT
# Runs the configure step of the source tree SOURCE_DIR in WORK_DIR with lists of hosts in the
# build settings that take them: each malformed list must stop it with a message that names the
# setting and the bad entry, and well-formed lists must pass. Run with cmake -P.

# Both settings are given each time, the other one empty, so that no value stays behind in the
# cache.
function(configure setting value result_variable output_variable)
  set(QUILLMERE_ALLOWED_HOSTS "")
  set(QUILLMERE_NEGOTIATE_HOSTS "")
  set(${setting} "${value}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}"
            "-DQUILLMERE_ALLOWED_HOSTS=${QUILLMERE_ALLOWED_HOSTS}"
            "-DQUILLMERE_NEGOTIATE_HOSTS=${QUILLMERE_NEGOTIATE_HOSTS}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_variable} "${result}" PARENT_SCOPE)
  set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

set(failures "")

function(expect_rejected setting value named)
  configure(${setting} "${value}" result output)
  string(FIND "${output}" "${setting}: ${named}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    set(failures "${failures}\n${setting} [${value}] was not rejected naming '${named}':\n${output}"
        PARENT_SCOPE)
  endif()
endfunction()

function(expect_accepted setting value)
  configure(${setting} "${value}" result output)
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
# The same check: a pattern of the runtime's own ("*" or a list with commas) is no entry either.
expect_rejected(QUILLMERE_NEGOTIATE_HOSTS "*" "\"*\"")
expect_rejected(QUILLMERE_NEGOTIATE_HOSTS ".sso.example.org;*.example.org" "\"*.example.org\"")
expect_rejected(QUILLMERE_NEGOTIATE_HOSTS "a.example.org,b.example.org" "\"a.example.org,b.example.org\"")
expect_rejected(QUILLMERE_NEGOTIATE_HOSTS "https://sso.example.org" "\"https://sso.example.org\"")
expect_rejected(QUILLMERE_NEGOTIATE_HOSTS ";sso.example.org" "entry 1 is empty")
expect_accepted(QUILLMERE_NEGOTIATE_HOSTS ".sso.example.org;intranet.example.org.;bücher.example")
# Leave the tree as the default build would find it.
expect_accepted(QUILLMERE_ALLOWED_HOSTS "")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
