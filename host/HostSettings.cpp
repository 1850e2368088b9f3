/*
 * Reads and writes one Settings row by number. Each call opens its own connection and loads the
 * whole table, then FindRow scans for the row whose number text reads as that number.
 */
#include "HostSettings.h"

#include "BizObjectCollection.h"
#include "DbConnection.h"
#include "Finders.h"
#include "RecordClasses.h"
#include "TableChain.h"
#include "TextFunctions.h"

namespace {

CSetting* FindRow(CBizObjectCollection<CSetting>& rows, int number)
{
    // A linear scan that stops at the first match, so later rows with the same number are never
    // seen.
    for (CSetting* row : rows)
        if (TextToInt(row->getSettingNum()) == number)
            return row;
    return nullptr;
}

} // namespace

bool ReadSetting(int number, std::string& text, bool& flag, int& value)
{
    CDbConnection connection;
    connection.connect();
    CBizObjectCollection<CSetting> rows;
    LoadTable(connection, rows);
    const CSetting* row = FindRow(rows, number);
    if (!row)
        return false;
    text = row->getStrVal();
    flag = TextToInt(row->getBitVal()) != 0;
    value = TextToInt(row->getIntVal());
    return true;
}

bool WriteSetting(int number, const std::string& text, bool flag, int value)
{
    CDbConnection connection;
    connection.connect();
    CBizObjectCollection<CSetting> rows;
    LoadTable(connection, rows);
    CSetting* row = FindRow(rows, number);
    if (!row)
        return false;
    std::string stored = text;
    // Quotes are escaped before storing. The flag is stored as "1" or "0" and the value as decimal
    // text, matching how ReadSetting parses them.
    EscapeQuotes(stored);
    row->setStrVal(stored);
    row->setBitVal(flag ? "1" : "0");
    row->setIntVal(std::to_string(value));
    // The result is whatever saving the whole table reports.
    return SaveTable(connection, rows);
}
