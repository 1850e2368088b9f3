/*
 * Test helpers that reach the database file straight through SQLite, bypassing StaffList, and
 * build person values. StoredPersons reads every Person row in rowid order and InsertPersons
 * writes rows in one transaction; each opens its own connection and closes it before returning.
 * Person fills the phone and address columns from the names, and LoadedStaff loads a StaffList
 * through the program's own connection.
 */
#include "StoredPersons.h"

#include "DbConnection.h"

#include <sqlite3.h>

#include <stdexcept>

std::vector<PersonValues> StoredPersons(const std::string& databasePath)
{
    sqlite3* db = nullptr;
    // Read-only, so the helper cannot change what it checks. SQLite may hand back a handle even
    // when opening fails, so it is closed before throwing.
    if (sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + databasePath);
    }
    sqlite3_stmt* stmt = nullptr;
    // The selected columns must stay in CPerson column order, because the loop below stores each
    // result column at its own index.
    sqlite3_prepare_v2(db,
                       "SELECT PersonID, FirstName, MiddleName, LastName, Email, HomePhone, WorkPhone, OtherPhone, "
                       "Addr1, Addr2, City, State, Zip FROM Person ORDER BY rowid",
                       -1, &stmt, nullptr);
    std::vector<PersonValues> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        PersonValues values;
        for (int c = 0; c < CPerson::ColumnCount; ++c) {
            // A NULL column reads as empty. The length comes from sqlite3_column_bytes, called
            // after sqlite3_column_text as SQLite needs, so the exact stored bytes are kept.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            values[static_cast<std::size_t>(c)].assign(text ? text : "",
                                                       static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
        }
        rows.push_back(values);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

void InsertPersons(const std::string& databasePath, const std::vector<PersonValues>& persons)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + databasePath);
    }
    // One transaction for all rows, committed after the last.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // No column list: the values go to Person's columns in table order, which must match CPerson's
    // column indexes.
    sqlite3_prepare_v2(db, "INSERT INTO Person VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &stmt, nullptr);
    for (const PersonValues& values : persons) {
        for (int c = 0; c < CPerson::ColumnCount; ++c) {
            const std::string& value = values[static_cast<std::size_t>(c)];
            // The explicit length keeps every byte, and SQLITE_TRANSIENT makes SQLite copy the
            // text before value changes.
            sqlite3_bind_text(stmt, c + 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(stmt);
        // Reset so the statement can be bound and stepped again for the next person.
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) {
            sqlite3_finalize(stmt);
            sqlite3_close(db);
            throw std::runtime_error("cannot insert a person");
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

PersonValues Person(const std::string& first, const std::string& middle, const std::string& last,
                    const std::string& email)
{
    PersonValues values;
    values[CPerson::col_FirstName] = first;
    values[CPerson::col_MiddleName] = middle;
    values[CPerson::col_LastName] = last;
    values[CPerson::col_Email] = email;
    // Derived values make each person's phones and address differ from the others'.
    const std::string who = first + " " + last;
    values[CPerson::col_HomePhone] = "Home " + who;
    values[CPerson::col_WorkPhone] = "Work " + who;
    values[CPerson::col_OtherPhone] = "";
    values[CPerson::col_Addr1] = "1 Main St, " + who;
    values[CPerson::col_Addr2] = "";
    values[CPerson::col_City] = "Springfield";
    values[CPerson::col_State] = "IL";
    values[CPerson::col_Zip] = "62701";
    return values;
}

StaffList LoadedStaff()
{
    // Connects the way the program does, with no path given here.
    CDbConnection connection;
    connection.connect();
    StaffList staff;
    staff.Load(connection);
    return staff;
}
