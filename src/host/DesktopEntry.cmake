# Writes the desktop entry at install time, when the prefix is known: given `program` (the
# installed binary, relative to the prefix or absolute), `prefix`, `template` and `entry`.
cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY "${prefix}")

# The program is one quoted argument of `Exec`. Within the quotes `"`, `` ` ``, `$` and `\` take a backslash; the
# value then escapes its backslashes once more, as every string of an entry does, and `%` would start a field code.
# (Menus built on GLib look for the program before they undo `%%`, so they leave out a game under such a path.)
if(program MATCHES "[\n\r]")
  message(FATAL_ERROR "a desktop entry cannot name a program whose path holds a line break: ${program}")
endif()
set(quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" quoted "${quoted}")
endforeach()
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")

set(program "${quoted}")
configure_file("${template}" "${entry}" @ONLY)
