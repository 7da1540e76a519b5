# Every header is included by the name of its layer ("conversion/errors.h"),
# yet a library's include path must hold only its own layer, so that a header
# of a layer above stays out of reach. Each layer gets an include root of its
# own in the build tree, holding one link: <root>/<layer> -> the layer's
# sources. A library sees the layers below it through the libraries it links.
function(zelk_layer_includes target layer)
  set(_root "${PROJECT_BINARY_DIR}/layer-includes/${layer}")
  if(NOT EXISTS "${_root}/${layer}")
    file(MAKE_DIRECTORY "${_root}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${layer}" "${_root}/${layer}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${_root}")
endfunction()
