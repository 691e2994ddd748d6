# SPDX-License-Identifier: MIT
# Sets variable to the address of the service's login page, from the build settings
# QUILLMERE_SERVICE_HOST and QUILLMERE_SERVICE_SCHEME. A scheme other than https or http stops the
# configure step; http for a real service passes with a warning that says what it costs. The
# placeholder host stays on plain HTTP whatever the scheme: it is served by the stand-ins of
# scripts/run.sh and of the tests.
function(quillmere_login_page variable)
  if(NOT QUILLMERE_SERVICE_SCHEME MATCHES "^https?$")
    message(FATAL_ERROR "QUILLMERE_SERVICE_SCHEME: \"${QUILLMERE_SERVICE_SCHEME}\" is not a "
                        "scheme for the login page. Give https, or http for a service that has "
                        "no TLS.")
  endif()
  set(scheme ${QUILLMERE_SERVICE_SCHEME})
  if(QUILLMERE_SERVICE_HOST STREQUAL "service.quillmere.example")
    set(scheme http)
  elseif(scheme STREQUAL "http")
    message(WARNING "QUILLMERE_SERVICE_SCHEME=http: the login page of ${QUILLMERE_SERVICE_HOST} "
                    "and everything typed into it, the password too, cross the network in plain "
                    "text. Anyone on the way can read them, or answer with a login page of their "
                    "own; the browser's profile lives in memory, so it never learns from the "
                    "service to use HTTPS instead. Use http only for a service that has no TLS.")
  endif()
  set(${variable} "${scheme}://${QUILLMERE_SERVICE_HOST}/login.aspx" PARENT_SCOPE)
endfunction()
