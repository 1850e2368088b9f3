#pragma once

// What the form and the import preview call a column of Person.
const char* PersonFieldLabel(int column);
