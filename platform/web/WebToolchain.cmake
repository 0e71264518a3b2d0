# Settings of the web build before any target: Debian's emscripten works offline and has no
# ports, so the header-only JSON library comes from the host's headers (that folder alone),
# and C++ exceptions are turned on (the JSON parser reports errors by throwing).
find_path(FC_HOST_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
set(FC_HOST_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${FC_HOST_INCLUDE})
file(CREATE_LINK ${FC_HOST_JSON_INCLUDE}/nlohmann ${FC_HOST_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${FC_HOST_INCLUDE})

add_compile_options(-fexceptions)
add_link_options(-fexceptions)
