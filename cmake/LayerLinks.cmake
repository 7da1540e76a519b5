# The layers run one way (faces -> window/ -> conversion/): a layer's library
# may link only the libraries named for it. Checked once the whole project is
# configured, so that a target_link_libraries anywhere in the tree, however
# late, is caught too. `allowed` is a list of target names; `rule` says the
# layer's rule in the error.
function(zelk_check_layer_links target allowed rule)
  list(JOIN allowed "|" _allowed)
  # The values are written into the deferred call now: a deferred call's
  # variable references are read only when it runs.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _zelk_check_layer_links_now [[${target}]] [[${_allowed}]] [[${rule}]])")
endfunction()

function(_zelk_check_layer_links_now target allowed rule)
  foreach(_property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(_links ${target} ${_property})
    foreach(_link IN LISTS _links)
      if(_link AND NOT _link MATCHES "^(\\$<LINK_ONLY:)?(${allowed})>?$")
        message(FATAL_ERROR "${rule}, but links ${_link}")
      endif()
    endforeach()
  endforeach()
endfunction()
