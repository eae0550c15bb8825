# Damages a copy of the assets as an author might, in several places at once, and expects the check to name
# each fault at its file and line, once.
# cmake -DCHECK=<fizzwick-assets> -DASSETS=<assets folder> -DCOPY=<scratch folder> -P damaged-assets.cmake
file(REMOVE_RECURSE ${COPY})
file(COPY ${ASSETS}/ DESTINATION ${COPY})

function(damage file from to)
  file(READ ${COPY}/${file} text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} no longer holds '${from}'")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE ${COPY}/${file} "${text}")
endfunction()

set(faults
    "tables/CollectionTable.txt:1: the type is 0 \\(item\\), 1 \\(game over\\) or 2 \\(clear\\), not 3"
    "tables/CollectionTable.txt:14: the rarity is 1, 2 or 3, not 4"
    "stages/04/cards.yaml:18: no row of the collection table asks for the card picture IMG_ZUKAN_6_2"
    "tables/ItemTable.txt:71: BALL1 is on line 4 already"
    "notes.txt:2: this is not UTF-8 text"
    "stages/03/stage.yaml:18: box_tap takes touches over 60x180, less than the 72x72 a finger needs; a hit box"
    "stages/10/stage.yaml:10: roll_tap takes touches over 104x66, less than the 72x72 a finger needs\n"
    "cards/backs.svg:13: the prefix of svg:rect is declared nowhere: declare xmlns:svg or write rect alone")
damage(tables/CollectionTable.txt "0,落汤鸡,1,1," "0,落汤鸡,1,3,")
damage(tables/CollectionTable.txt "4,时间管理大师,2,2," "4,时间管理大师,4,2,")
damage(tables/CollectionTable.txt "5,一见钟情,2,2,帮半人马备齐礼物，@找到心上人。\n" "")
# A blank line makes no item, and the check still counts lines as an editor does.
damage(tables/ItemTable.txt "AME\nBALL1\n" "AME\n\nBALL1\n")
file(APPEND ${COPY}/tables/ItemTable.txt "BALL1\n")
# Taps too small for a finger, as drawn and as given by a hit box.
damage(stages/03/stage.yaml "{name: box_tap, box: [340, 620, 160, 180]}" "{name: box_tap, box: [340, 620, 60, 180]}")
damage(stages/10/stage.yaml "hit: [-52, -68, 104, 116]" "hit: [-52, -68, 104, 66]")
# A prefix that nothing declares, which the drawing library cannot place.
damage(cards/backs.svg "<use href=\"#glow\"/>\n  </g>" "<use href=\"#glow\"/><svg:rect width=\"9\" height=\"9\"/>\n  </g>")
# Notes saved in another encoding, GBK here.
string(ASCII 196 227 186 195 gbk)
file(WRITE ${COPY}/notes.txt "notes\n${gbk}\n${gbk}\n")

set(ENV{FIZZWICK_ASSETS} ${COPY})
execute_process(COMMAND ${CHECK} check OUTPUT_VARIABLE out ERROR_VARIABLE out)
list(LENGTH faults count)
foreach(fault IN LISTS faults "assets checked, ${count} faults")
  if(NOT out MATCHES "${fault}")
    message(FATAL_ERROR "the check did not say '${fault}':\n${out}")
  endif()
endforeach()
