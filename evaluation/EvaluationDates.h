#pragma once

#include <QDateTime>
#include <QLocale>

#include <string>

// The text an evaluation date is stored and shown as: the date part in the
// locale's short form, the year always with four digits. An invalid date
// gives "Invalid DateTime".
std::string FormatEvaluationDate(const QDateTime& date, const QLocale& locale = QLocale());

// Reads back what FormatEvaluationDate wrote, or an ISO date (yyyy-MM-dd);
// anything else gives an invalid date.
QDateTime ParseEvaluationDate(const std::string& text, const QLocale& locale = QLocale());

// The locale's short date pattern with every year field widened to four digits.
QString EvaluationDatePattern(const QLocale& locale);

// What a date is stored as, given the text it was read from (empty for a
// date never stored): that text while it still reads as the same day, or
// while the date is invalid because the text could not be read; otherwise
// the date's own text.
std::string DateTextToStore(const QDateTime& date, const std::string& storedText);
