# Joins the rows that the bot's level tests leave in <bin>/bot_times/ into a Markdown
# table of its times against each level's limit and medal times, in the game's order
# of play. Run after the tests:
#   cmake -DROWS=build-tests/bin/bot_times -DOUT=docs/bot-times.md -P tests/gameplay/bot_times.cmake
if(NOT ROWS OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DROWS=<folder> -DOUT=<file> -P bot_times.cmake")
endif()
# Each row's name starts with the level's place in the order of play.
file(GLOB rows ${ROWS}/[0-9][0-9]-*.row)
if(NOT rows)
  message(FATAL_ERROR "${ROWS} holds no rows: run the bot's tests first (ctest -R BotPlaysLevelTest)")
endif()
list(SORT rows)

set(table "# The bot's times\n\n")
string(APPEND table "The scripted player of `tests/gameplay/play/scripted_player.h` hunts with the mouse on the play\n")
string(APPEND table "screen, seeded, headless; these are its times in seconds (`tests/gameplay/play/bot_plays_every_level_test.cpp`).\n")
string(APPEND table "Gold is a tenth quicker than the bot, silver a tenth slower and bronze a third slower,\nall inside the time limit.\n\n")
string(APPEND table "| level | name | mode | bot | limit | gold | silver | bronze |\n")
string(APPEND table "|---|---|---|---|---|---|---|---|\n")
foreach(row ${rows})
  file(READ ${row} text)
  string(STRIP "${text}" text)
  string(REPLACE "\t" " | " text "${text}")
  string(APPEND table "| ${text} |\n")
endforeach()
file(WRITE ${OUT} "${table}")
message(STATUS "wrote ${OUT}")
