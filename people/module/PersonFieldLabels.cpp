/*
 * Gives each Person column shown on the form its label.
 */
#include "PersonFieldLabels.h"

#include "RecordClasses.h"

const char* PersonFieldLabel(int column)
{
    switch (column) {
    case CPerson::col_FirstName: return "First Name";
    case CPerson::col_MiddleName: return "Middle Name";
    case CPerson::col_LastName: return "Last Name";
    case CPerson::col_Email: return "E-mail";
    case CPerson::col_HomePhone: return "Home Phone";
    case CPerson::col_WorkPhone: return "Work Phone";
    case CPerson::col_OtherPhone: return "Other Phone";
    case CPerson::col_Addr1: return "Address";
    case CPerson::col_Addr2: return "Address 2";
    case CPerson::col_City: return "City";
    case CPerson::col_State: return "State";
    case CPerson::col_Zip: return "Zip";
    case CPerson::col_PersonID: return "Identifier";
    // Any other column number gets an empty string, never a null pointer.
    default: return "";
    }
}
