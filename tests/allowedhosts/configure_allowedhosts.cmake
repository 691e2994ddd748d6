# Runs the configure step of the source tree SOURCE_DIR in WORK_DIR with lists of allowed hosts:
# each malformed list must stop it with a message that names the bad entry, and well-formed lists
# must pass. Run with cmake -P.

function(configure value result_variable output_variable)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}"
            "-DQUILLMERE_ALLOWED_HOSTS=${value}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_variable} "${result}" PARENT_SCOPE)
  set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

set(failures "")

function(expect_rejected value named)
  configure("${value}" result output)
  string(FIND "${output}" "QUILLMERE_ALLOWED_HOSTS: ${named}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    set(failures "${failures}\n[${value}] was not rejected naming '${named}':\n${output}"
        PARENT_SCOPE)
  endif()
endfunction()

function(expect_accepted value)
  configure("${value}" result output)
  if(NOT result EQUAL 0)
    set(failures "${failures}\n[${value}] was rejected:\n${output}" PARENT_SCOPE)
  endif()
endfunction()

expect_rejected("www.example.org;http://evil.test" "\"http://evil.test\"")
expect_rejected("www.example.org;two words.test" "\"two words.test\"")
expect_rejected(" example.org" "\" example.org\"")
expect_rejected("example.org:8080" "\"example.org:8080\"")
expect_rejected("example.org/login" "\"example.org/login\"")
expect_rejected("*.example.org" "\"*.example.org\"")
expect_rejected("a.test;;b.test" "entry 2 is empty")
expect_rejected("a.test;" "entry 2 is empty")
expect_accepted(".example.org;trusted.test.;bücher.example;xn--bcher-kva.test")
# Leave the tree as the default build would find it.
expect_accepted("")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
