/*
 * Lists each table's definition by redefining the row macro of RecordTables.def to yield its
 * address.
 */
#include "RecordClasses.h"

const std::vector<const TableDef*>& RecordTableDefs()
{
#define TL_RECORD(Class, Table, Keys, Columns) &Class::tableDef(),
    static const std::vector<const TableDef*> all{
#include "RecordTables.def"
    };
#undef TL_RECORD
    return all;
}
