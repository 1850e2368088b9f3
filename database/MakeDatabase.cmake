# Builds a database file from the schema and the initial rows.
#   -DSQLITE3=<sqlite3 program> -DSCHEMA=<sql> -DROWS=<sql> -DOUT=<file> [-DKEEP_EXISTING=ON]
# With KEEP_EXISTING an existing file is the user's data and is left untouched.
if(KEEP_EXISTING AND EXISTS "${OUT}")
  return()
endif()
set(tmp "${OUT}.building")
file(REMOVE "${tmp}")
file(READ "${SCHEMA}" schema)
file(READ "${ROWS}" rows)
file(WRITE "${tmp}.sql" "BEGIN;\n${schema}\n${rows}\nCOMMIT;\n")
execute_process(COMMAND "${SQLITE3}" -bail "${tmp}" INPUT_FILE "${tmp}.sql"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
file(REMOVE "${tmp}.sql")
if(NOT rc EQUAL 0)
  file(REMOVE "${tmp}")
  message(FATAL_ERROR "Could not build ${OUT}: ${err}")
endif()
if(KEEP_EXISTING AND EXISTS "${OUT}")
  file(REMOVE "${tmp}")
  return()
endif()
file(RENAME "${tmp}" "${OUT}")
