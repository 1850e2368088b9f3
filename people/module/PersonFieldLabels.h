#pragma once

// What the form and the import preview call a column of Person; empty for
// the identifier, which no one types.
const char* PersonFieldLabel(int column);
