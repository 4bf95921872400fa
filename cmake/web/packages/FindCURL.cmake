# Web requests in the browser go through its fetch (emscripten's Fetch API) instead of libcurl.
if(NOT TARGET CURL::libcurl)
  add_library(CURL::libcurl INTERFACE IMPORTED)
  set_target_properties(CURL::libcurl PROPERTIES INTERFACE_LINK_OPTIONS "-sFETCH=1")
endif()
set(CURL_FOUND TRUE)
