#pragma once
// The user's access level, from the settings file "sc".

enum class AccessLevel {
    Writable, // "1": the tables are opened writable
    ReadOnly, // "0": the tables are opened read-only
    Refused,  // any other value, also a missing file or key: the editor does not open
};

// Reads section "Security", key "Level" of "sc" (default "ERROR") afresh and compares it character
// for character: same case, no blanks trimmed.
AccessLevel readAccessLevel();
