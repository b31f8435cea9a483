# embed_file_set(<target> <symbol> <dir> <pattern>...)
# Compiles every file of <dir> that matches one of the glob patterns into
# <target>, with a table of them by file name (see resources/embedded_file.h):
#   extern const kal::EmbeddedFile <symbol>[];  extern const std::size_t <symbol>_count;
# Adding or removing a file reconfigures; editing one rebuilds only its bytes.
function(embed_file_set target symbol dir)
  set(globs)
  foreach(pattern ${ARGN})
    list(APPEND globs "${dir}/${pattern}")
  endforeach()
  file(GLOB files CONFIGURE_DEPENDS ${globs})
  list(SORT files)
  set(declarations "")
  set(entries "")
  foreach(file ${files})
    get_filename_component(name "${file}" NAME)
    string(MAKE_C_IDENTIFIER "${symbol}_${name}" bytes)
    embed_resource(${target} "${file}" ${bytes})
    string(APPEND declarations "extern const unsigned char ${bytes}[];\nextern const std::size_t ${bytes}_size;\n")
    string(APPEND entries "    {\"${name}\", ${bytes}, ${bytes}_size},\n")
  endforeach()
  list(LENGTH files count)
  if(count EQUAL 0)
    set(entries "    {\"\", nullptr, 0},\n")
  endif()
  set(index "${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}_index.cpp")
  file(WRITE "${index}.in"
       "#include \"resources/embedded_file.h\"\n${declarations}namespace kal {\n"
       "extern const EmbeddedFile ${symbol}[];\nextern const std::size_t ${symbol}_count;\n"
       "const EmbeddedFile ${symbol}[] = {\n${entries}};\nconst std::size_t ${symbol}_count = ${count};\n}\n")
  configure_file("${index}.in" "${index}" COPYONLY)
  target_sources(${target} PRIVATE "${index}")
endfunction()
