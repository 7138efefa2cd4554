# Unity batches: a target's sources are compiled a batch at a time, each batch
# one compile unit, so the headers they share are parsed and their inline code
# generated once a batch instead of once a file. Files stay in their sorted
# order (a folder's files together), and a file's name decides whether it opens
# a new batch, so a file that comes or goes changes only its own batch and a
# cached build recompiles little.
option(WYK_UNITY "Compile sources in batches that share one compile unit" ON)
set(WYK_UNITY_BATCH_MAX 14 CACHE STRING "Most files in one unity batch")
# About one file in this many opens a batch by its name (0: only full batches
# open one; with a large WYK_UNITY_BATCH_MAX, one batch a target, which shows at
# once every clash that some order of files could bring).
set(WYK_UNITY_SPREAD 9 CACHE STRING "One file in this many opens a unity batch")
mark_as_advanced(WYK_UNITY_BATCH_MAX WYK_UNITY_SPREAD)

# wyk_unity_batches(target sources...): batch the given sources of the target.
function(wyk_unity_batches target)
  if(NOT WYK_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set(_sources ${ARGN})
  list(SORT _sources)
  set(_batch 0)
  set(_count 0)
  foreach(_src ${_sources})
    file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_src})
    set(_pick 1)
    if(WYK_UNITY_SPREAD GREATER 0)
      string(MD5 _hash ${_rel})
      string(SUBSTRING ${_hash} 0 6 _hash)
      math(EXPR _pick "0x${_hash} % ${WYK_UNITY_SPREAD}")
    endif()
    if(_count GREATER 0 AND (_pick EQUAL 0 OR _count GREATER_EQUAL WYK_UNITY_BATCH_MAX))
      math(EXPR _batch "${_batch} + 1")
      set(_count 0)
    endif()
    set_source_files_properties(${_src} PROPERTIES UNITY_GROUP ${target}_${_batch})
    math(EXPR _count "${_count} + 1")
  endforeach()
endfunction()
