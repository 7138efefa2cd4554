# Warnings for our own targets only; third-party headers come in as system includes.
function(wyk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Sources of one layer: every .cpp under the given folder, found again when files come or go.
function(wyk_glob_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
