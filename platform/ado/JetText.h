// Jet's text rules for SQLite: the JETTEXT collation (case folded, accents
// significant only to break ties) and a like() that folds case the same way.
#pragma once

struct sqlite3;

namespace ado::jet {

// Registers the JETTEXT collation and like() (2 and 3 arguments) on db.
// Returns an SQLite result code.
int registerJetText(sqlite3* db);

// The comparison behind JETTEXT, on UTF-8 text: <0, 0, >0.
int compareText(const unsigned char* a, int na, const unsigned char* b, int nb);

// Jet LIKE with '%' and '_' (escape < 0: none), case folded, accents kept.
bool likeMatch(const unsigned char* pattern, int np, const unsigned char* text, int nt, int escape);

}  // namespace ado::jet
