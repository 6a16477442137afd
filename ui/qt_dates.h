#pragma once
// Automation dates (days since 30 December 1899, the fraction the time of day) as Qt's dates and
// times of day, for the dialogs' pickers and calendars.

#include "platform/com/types.h"

#include <QDate>
#include <QTime>

// The day number of a date-time: its whole part.
int DayOf(DATE date);
QDate QDateOfDay(int day);
int DayOfQDate(const QDate& date);
// The date-time at a time of day (0 to 1) on a day; before day 0 the time still counts forward
// within the day.
DATE DateAt(int day, double timeOfDay);
// Times of day to the millisecond.
QTime QTimeOf(double timeOfDay);
double DayFractionOf(const QTime& time);
