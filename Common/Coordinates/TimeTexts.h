#pragma once
// The duration text of the status screens and the day arithmetic of GPS week times.

#include <string>

// " <d>d<h>h<m>m<s>s", no widths.
std::wstring FormatDuration(int seconds);

// Day number (MJD) and milliseconds of the day three hours before the GPS week time given. A
// week below 1024 (not a full count since 1980-01-06) starts from day -1; a negative time of week
// gives the week's first day and -1 for the milliseconds.
void GpsWeekToDayAndTime(int week, int msOfWeek, int& day, int& msOfDay);

// Calendar date of a day number, in four-year cycles from 1980-01-01.
void MjdToDate(int mjd, int& year, int& month, int& day);
