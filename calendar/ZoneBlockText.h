// The zone blocks of the calendar files: vCalendar 1.0's TZ and DAYLIGHT lines and
// iCalendar 2.0's VTIMEZONE component. Both describe a zone by its offsets and by its
// transitions, written as wall-clock times: VTIMEZONE by yearly rules from 1980 on,
// vCalendar by the periods of summer time of the years a file needs.
#pragma once

#include <set>
#include <string>

#include "calendar/TimezoneStruct.h"

// An offset in minutes (UTC = local time + offset) as the zone blocks print it: "-"
// for a zone west of UTC, "+" otherwise (0 too), then hours and minutes, with a colon
// between them when colon is set: -60 gives "+01:00" or "+0100".
void AppendZoneOffset(long long offset, bool colon, std::string& out);

// Appends the "TZ:" line and, for a zone with summer time, a "DAYLIGHT:" line for the
// period that begins in each of the years (a DAYLIGHT line is one period), else
// "DAYLIGHT:FALSE"; each line ends in CR LF.
void AppendTzLines(const TimezoneStruct& zone, const std::set<int>& years, std::string& out);

// Appends the VTIMEZONE component named name (as it stands), each line ending in CR LF.
void AppendVTimezone(const TimezoneStruct& zone, const std::string& name, std::string& out);
