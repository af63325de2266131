# Compiler settings every target of the project shares.
#
# Daily boards are rebuilt from their level data on every device, so float results must not
# depend on the compiler's freedom to fuse multiply-adds: -ffp-contract=off everywhere and
# never any fast-math flag.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(QUILLORY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# quillory_target(<target>): the warning set of the project.
function(quillory_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(QUILLORY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# quillory_library(<name> <sources...>): one static library per folder, included as
# "<folder>/<File>.h" from the project's root.
function(quillory_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  quillory_target(${name})
endfunction()
