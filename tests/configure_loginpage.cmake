# SPDX-License-Identifier: MIT
# Configures the source tree SOURCE_DIR in WORK_DIR with service settings and reads, through CMake's
# file API, the login page that the window is compiled with: a real service in plain HTTP gets it
# with a warning that names the risk, a scheme other than https or http stops the configure step.
# Run with cmake -P.

# Configures with the service host and scheme; sets result_variable, output_variable and
# login_page_variable, the QUILLMERE_LOGIN_PAGE definition of window/mainform.cpp.
function(configure host scheme result_variable output_variable login_page_variable)
  file(REMOVE_RECURSE "${WORK_DIR}")
  file(WRITE "${WORK_DIR}/.cmake/api/v1/query/codemodel-v2" "")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" -DBUILD_TESTING=OFF
            "-DQUILLMERE_SERVICE_HOST=${host}" "-DQUILLMERE_SERVICE_SCHEME=${scheme}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(login_page "")
  file(GLOB index "${WORK_DIR}/.cmake/api/v1/reply/index-*.json")
  if(index)
    file(READ "${index}" json)
    string(JSON codemodel_file GET "${json}" reply codemodel-v2 jsonFile)
    file(READ "${WORK_DIR}/.cmake/api/v1/reply/${codemodel_file}" json)
    string(JSON target_count LENGTH "${json}" configurations 0 targets)
    math(EXPR last "${target_count} - 1")
    foreach(position RANGE ${last})
      string(JSON name GET "${json}" configurations 0 targets ${position} name)
      if(name STREQUAL "quillmere_core")
        string(JSON target_file GET "${json}" configurations 0 targets ${position} jsonFile)
      endif()
    endforeach()
    file(READ "${WORK_DIR}/.cmake/api/v1/reply/${target_file}" json)
    string(JSON source_count LENGTH "${json}" sources)
    math(EXPR last "${source_count} - 1")
    foreach(position RANGE ${last})
      string(JSON path GET "${json}" sources ${position} path)
      if(path STREQUAL "window/mainform.cpp")
        string(JSON group GET "${json}" sources ${position} compileGroupIndex)
      endif()
    endforeach()
    string(JSON define_count LENGTH "${json}" compileGroups ${group} defines)
    math(EXPR last "${define_count} - 1")
    foreach(position RANGE ${last})
      string(JSON define GET "${json}" compileGroups ${group} defines ${position} define)
      if(define MATCHES "^QUILLMERE_LOGIN_PAGE=\"(.*)\"$")
        set(login_page "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endif()
  # CMake wraps its messages: one space between words, wherever the lines broke.
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  set(${result_variable} "${result}" PARENT_SCOPE)
  set(${output_variable} "${output}" PARENT_SCOPE)
  set(${login_page_variable} "${login_page}" PARENT_SCOPE)
endfunction()

set(failures "")

configure(portal.example.org http result output login_page)
string(CONCAT warning "CMake Warning at [^ ]+ \\(message\\): QUILLMERE_SERVICE_SCHEME=http: the "
                     "login page of portal.example.org and everything typed into it, the "
                     "password too, cross the network in plain text")
string(REGEX MATCH "${warning}" warned "${output}")
if(NOT result EQUAL 0 OR NOT warned OR
   NOT login_page STREQUAL "http://portal.example.org/login.aspx")
  string(APPEND failures "\nhttp for a real service: not configured with a warning and "
                         "[${login_page}]:\n${output}")
endif()

configure(portal.example.org ftp result output login_page)
string(FIND "${output}" "QUILLMERE_SERVICE_SCHEME: \"ftp\" is not a scheme for the login page" refused)
if(result EQUAL 0 OR refused EQUAL -1)
  string(APPEND failures "\nthe scheme ftp was not refused:\n${output}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
