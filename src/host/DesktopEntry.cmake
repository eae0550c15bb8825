# Writes the desktop entry at install time, when the prefix is known: given `program` (the
# installed binary, relative to the prefix or absolute), `prefix`, `template` and `entry`.
cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY "${prefix}")

# The program is one quoted argument of `Exec`. Within the quotes `"`, `` ` ``, `$` and `\` take a backslash; the
# value then escapes its backslashes once more, as every string of an entry does, and `%` would start a field code.
set(quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" quoted "${quoted}")
endforeach()
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
if(quoted MATCHES "[\n\r]")
  message(WARNING "the desktop entry cannot name a program whose path holds a line break: ${program}")
endif()

set(program "${quoted}")
configure_file("${template}" "${entry}" @ONLY)
