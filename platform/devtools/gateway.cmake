# SPDX-License-Identifier: MIT
# The DevTools gateway: what serves the port in front of the runtime's own server, and its
# parsers. It needs no Qt WebEngine, so that it also builds alone for fuzzing.
set(QUILLMERE_DEVTOOLS_GATEWAY_SOURCES)
foreach(name gatewaylistener connectionslots httprequesthead httprequeststream enginetunnel
             browserendpoint browserrelay automationshims clientworldshim downloadbehaviorshim
             contextdownloads commandchannel protocolmessage devtoolsconnection)
  list(APPEND QUILLMERE_DEVTOOLS_GATEWAY_SOURCES
       ${CMAKE_CURRENT_LIST_DIR}/${name}.h ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()
list(APPEND QUILLMERE_DEVTOOLS_GATEWAY_SOURCES
     ${CMAKE_CURRENT_LIST_DIR}/gatewaylimits.h ${CMAKE_CURRENT_LIST_DIR}/automationshim.h)
