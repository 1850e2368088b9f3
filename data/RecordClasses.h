#pragma once

// One record class per table of RecordTables.def, each with a getter and a
// setter per column (getFirstName, setFirstName, ...), a value constructor
// taking one text per column in column order, copyFrom and clearValues.
// A column named State gives CPerson a getState() that reads the column; the
// record state is then read through CBizObject (RecordStateOf).

#include "ForEachMacro.h"
#include "Record.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#define TL_COLUMN_ENUM(name) col_##name,
#define TL_COLUMN_NAME(name) #name,
#define TL_KEY_POSITION(name) col_##name,
#define TL_ACCESSORS(name)                                                                                       \
    std::string get##name() const { return value(col_##name); }                                                 \
    bool set##name(const std::string& text) { return setValue(col_##name, text); }

#define TL_RECORD(Class, Table, Keys, Columns)                                                                   \
    class Class : public CRecord                                                                                 \
    {                                                                                                            \
    public:                                                                                                      \
        enum Column { TL_FOR_EACH(TL_COLUMN_ENUM, TL_UNPACK Columns) ColumnCount };                             \
        static const TableDef& tableDef()                                                                        \
        {                                                                                                        \
            static const TableDef definition{#Table, {TL_FOR_EACH(TL_COLUMN_NAME, TL_UNPACK Columns)},           \
                                             {TL_FOR_EACH(TL_KEY_POSITION, TL_UNPACK Keys)}};                    \
            return definition;                                                                                   \
        }                                                                                                        \
        Class() : CRecord(tableDef()) {}                                                                         \
        template <typename... Texts, typename = std::enable_if_t<sizeof...(Texts) == ColumnCount>>              \
        explicit Class(Texts&&... texts) : CRecord(tableDef(), {std::string(std::forward<Texts>(texts))...})    \
        {                                                                                                        \
        }                                                                                                        \
        explicit Class(std::vector<std::string> values) : CRecord(tableDef(), std::move(values)) {}             \
        Class(const Class&) = default;                                                                           \
        using CBizObject::setState;                                                                              \
        void copyFrom(const Class& other) { copyValuesFrom(other); }                                             \
        TL_FOR_EACH(TL_ACCESSORS, TL_UNPACK Columns)                                                             \
    };

#include "RecordTables.def"

#undef TL_RECORD

// The definitions of every table above, in the order listed.
const std::vector<const TableDef*>& RecordTableDefs();
