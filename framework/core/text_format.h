#pragma once
// Numbers and times as the game shows them: counters, clocks and medal times.
#include <string>

std::string intToString(int n);       // "%d"
std::string doubleToString(double x); // "%f": 60 gives "60.000000"
// Commas every three digits from 1000 up; negative numbers get none (-5000 stays "-5000").
std::string formatThousands(int n);
// m:ss with unpadded, unlimited minutes; a negative remainder shows as "00" (-65 gives "-1:00").
std::string formatTime(int seconds);
// Ceil first when up is set, then truncated toward zero and shown as formatTime.
std::string formatTimeRounded(double seconds, bool up);
// m:ss.cc from centiseconds.
std::string formatTimeCentis(int centis);
// Only 'a'..'z' change; every other byte, UTF-8 included, is kept.
std::string toUpper(const std::string& text);
