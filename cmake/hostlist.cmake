# SPDX-License-Identifier: MIT
# Checks the build setting named setting: host names separated by ";", where an entry with a
# leading dot stands for that domain and every host below it. A mistyped entry stops the configure
# step with a message that names it. Sets definition_variable to the entries separated by ","
# (a ";" cannot travel in a compile definition; entries cannot hold a ",").
function(quillmere_host_list setting definition_variable)
  set(entry_number 0)
  foreach(entry IN LISTS ${setting})
    math(EXPR entry_number "${entry_number} + 1")
    if(entry STREQUAL "")
      message(FATAL_ERROR "${setting}: entry ${entry_number} is empty "
                          "(two \";\" in a row, or one at an end)")
    endif()
    # Letters, digits, "-" and "_" in ASCII, or any character outside ASCII (an international
    # name); labels separated by single dots.
    string(REGEX REPLACE "[A-Za-z0-9_.-]" "" other_characters "${entry}")
    if(other_characters MATCHES "[ -~\t\r\n]" OR NOT entry MATCHES "^\\.?[^.]+(\\.[^.]+)*\\.?$")
      message(FATAL_ERROR "${setting}: \"${entry}\" is not a host name. Give a bare host such as "
                          "\"www.example.org\", or \".example.org\" for example.org and every "
                          "host below it: no spaces, scheme, port or path.")
    endif()
  endforeach()
  string(REPLACE ";" "," definition "${${setting}}")
  set(${definition_variable} "${definition}" PARENT_SCOPE)
endfunction()
