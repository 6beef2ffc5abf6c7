# Shared compile settings for every target of the project.
add_library(umbrakor_settings INTERFACE)
target_compile_options(umbrakor_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(UMBRAKOR_WERROR)
  target_compile_options(umbrakor_settings INTERFACE -Werror)
endif()
if(UMBRAKOR_SANITIZE)
  target_compile_options(umbrakor_settings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(umbrakor_settings INTERFACE -fsanitize=address,undefined)
endif()
