#include "EvaluationDates.h"

// Copies the short pattern and widens each unquoted run of y to yyyy, e.g. "M/d/yy" to "M/d/yyyy".
QString EvaluationDatePattern(const QLocale& locale)
{
    const QString shortPattern = locale.dateFormat(QLocale::ShortFormat);
    QString pattern;
    bool quoted = false;
    for (qsizetype i = 0; i < shortPattern.size();) {
        const QChar c = shortPattern[i];
        if (c == QLatin1Char('\'')) {
            // An apostrophe toggles quoted text; a doubled one toggles twice and leaves the state
            // unchanged.
            quoted = !quoted;
            pattern += c;
            ++i;
        } else if (!quoted && c == QLatin1Char('y')) {
            while (i < shortPattern.size() && shortPattern[i] == QLatin1Char('y'))
                ++i;
            pattern += QStringLiteral("yyyy");
        } else {
            pattern += c;
            ++i;
        }
    }
    return pattern;
}

std::string FormatEvaluationDate(const QDateTime& date, const QLocale& locale)
{
    // The fixed text also keeps an unread date in its stored form.
    if (!date.isValid())
        return "Invalid DateTime";
    return locale.toString(date.date(), EvaluationDatePattern(locale)).toStdString();
}

QDateTime ParseEvaluationDate(const std::string& text, const QLocale& locale)
{
    // The locale's pattern is tried first and the ISO form only after it fails; the time is set to
    // midnight.
    const QString value = QString::fromStdString(text).trimmed();
    QDate date = locale.toDate(value, EvaluationDatePattern(locale));
    if (!date.isValid())
        date = QDate::fromString(value, Qt::ISODate);
    if (!date.isValid())
        return QDateTime();
    return QDateTime(date, QTime(0, 0));
}

std::string DateTextToStore(const QDateTime& date, const std::string& storedText)
{
    // A date never stored gets the current locale's text.
    if (storedText.empty())
        return FormatEvaluationDate(date);
    const QDateTime stored = ParseEvaluationDate(storedText);
    // Example: a date of the same day as "1/2/2020" keeps that text, so a date that was not
    // changed is written back unchanged; an invalid date with unreadable stored text keeps that
    // text too.
    if (date.isValid() ? stored.isValid() && stored.date() == date.date() : !stored.isValid())
        return storedText;
    return FormatEvaluationDate(date);
}
