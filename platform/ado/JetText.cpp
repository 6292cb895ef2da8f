// Jet's text rules for SQLite. Built twice: into kxado, and (KXJET_EXTENSION)
// as the loadable extension kxjet.so, so that stock tools can open a request
// database whose columns name the JETTEXT collation.
#ifdef KXJET_EXTENSION
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1
#else
#include <sqlite3.h>
#endif

#include "JetText.h"

#include <cstdint>

namespace ado::jet {
namespace {

// Decodes one UTF-8 code point at p (< end); a malformed byte stands for itself.
inline uint32_t decode(const unsigned char*& p, const unsigned char* end)
{
    const unsigned char c = *p++;
    if (c < 0x80)
        return c;
    int extra = 0;
    uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return c;
    }
    const unsigned char* q = p;
    for (int i = 0; i < extra; ++i) {
        if (q >= end || (*q & 0xC0) != 0x80)
            return c;
        cp = (cp << 6) | (*q++ & 0x3F);
    }
    p = q;
    return cp;
}

// Lower case for Latin, Greek and Cyrillic letters.
inline uint32_t fold(uint32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    if (c < 0x100)
        return c;
    if (c <= 0x17F) {
        if (c == 0x130)
            return 'i';
        if (c == 0x178)
            return 0xFF;
        if ((c <= 0x137) || (c >= 0x14A && c <= 0x177))
            return (c % 2 == 0) ? c + 1 : c;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return (c % 2 == 1) ? c + 1 : c;
        return c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 32;
    if (c == 0x3C2)
        return 0x3C3;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    return c;
}

// Base letter of a folded Latin letter ('.' keeps the letter itself).
const char kLatin1Base[] = "aaaaaa.ceeeeiiii.nooooo.ouuuuy..aaaaaa.ceeeeiiii.nooooo.ouuuuy.y";
const char kLatinABase[] =
    "aaaaaacccccccc" "dddd" "eeeeeeeeee" "gggggggg" "hhhh" "iiiiiiiiii" ".." "jj" "kk" "."
    "llllllllll" "nnnnnnn" ".." "oooooo" ".." "rrrrrr" "ssssssss" "tttttt" "uuuuuuuuuuuu"
    "ww" "yyy" "zzzzzz" "s";
static_assert(sizeof(kLatin1Base) == 65 && sizeof(kLatinABase) == 129);

inline uint32_t base(uint32_t c)
{
    if (c < 0xC0)
        return c;
    if (c <= 0xFF) {
        const char b = kLatin1Base[c - 0xC0];
        return b == '.' ? c : static_cast<uint32_t>(b);
    }
    if (c <= 0x17F) {
        const char b = kLatinABase[c - 0x100];
        return b == '.' ? c : static_cast<uint32_t>(b);
    }
    return c;
}

int compareWith(const unsigned char* a, const unsigned char* ae, const unsigned char* b,
                const unsigned char* be, bool accents)
{
    while (a < ae && b < be) {
        uint32_t ca, cb;
        if (*a < 0x80 && *b < 0x80) {
            ca = fold(*a++);
            cb = fold(*b++);
        } else {
            ca = fold(decode(a, ae));
            cb = fold(decode(b, be));
            if (!accents) {
                ca = base(ca);
                cb = base(cb);
            }
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a < ae)
        return 1;
    if (b < be)
        return -1;
    return 0;
}

int collate(void*, int na, const void* a, int nb, const void* b)
{
    return compareText(static_cast<const unsigned char*>(a), na, static_cast<const unsigned char*>(b), nb);
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    int escape = -1;
    if (argc == 3) {
        const unsigned char* e = sqlite3_value_text(argv[2]);
        if (!e)
            return;  // NULL escape: NULL result
        const int ne = sqlite3_value_bytes(argv[2]);
        const unsigned char* p = e;
        const uint32_t cp = ne > 0 ? decode(p, e + ne) : 0;
        if (ne == 0 || p != e + ne) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = static_cast<int>(cp);
    }
    // like(pattern, text): "text LIKE pattern" calls like(pattern, text)
    const unsigned char* pattern = sqlite3_value_text(argv[0]);
    const int np = sqlite3_value_bytes(argv[0]);
    const unsigned char* text = sqlite3_value_text(argv[1]);
    const int nt = sqlite3_value_bytes(argv[1]);
    if (!pattern || !text)
        return;
    sqlite3_result_int(ctx, likeMatch(pattern, np, text, nt, escape) ? 1 : 0);
}

}  // namespace

int compareText(const unsigned char* a, int na, const unsigned char* b, int nb)
{
    // Letters first by their base letter, case folded; accents only break ties.
    const int primary = compareWith(a, a + na, b, b + nb, false);
    if (primary != 0)
        return primary;
    return compareWith(a, a + na, b, b + nb, true);
}

bool likeMatch(const unsigned char* p, int np, const unsigned char* s, int nt, int escape)
{
    const unsigned char* pe = p + np;
    const unsigned char* se = s + nt;
    const unsigned char* starP = nullptr;  // pattern just after the last '%'
    const unsigned char* starS = nullptr;  // text position that '%' is matched up to
    while (s < se) {
        if (p < pe) {
            const unsigned char* p1 = p;
            const uint32_t pc = decode(p1, pe);
            if (escape >= 0 && pc == static_cast<uint32_t>(escape)) {
                if (p1 < pe) {
                    const unsigned char* p2 = p1;
                    const uint32_t lc = decode(p2, pe);
                    const unsigned char* s1 = s;
                    if (fold(lc) == fold(decode(s1, se))) {
                        p = p2;
                        s = s1;
                        continue;
                    }
                }
            } else if (pc == '%') {
                starP = p = p1;
                starS = s;
                continue;
            } else if (pc == '_') {
                decode(s, se);
                p = p1;
                continue;
            } else {
                const unsigned char* s1 = s;
                if (fold(pc) == fold(decode(s1, se))) {
                    p = p1;
                    s = s1;
                    continue;
                }
            }
        }
        if (!starP)
            return false;
        decode(starS, se);
        s = starS;
        p = starP;
    }
    while (p < pe) {
        const unsigned char* p1 = p;
        if (decode(p1, pe) != '%' || escape == '%')
            return false;
        p = p1;
    }
    return true;
}

int registerJetText(sqlite3* db)
{
    int rc = sqlite3_create_collation_v2(db, "JETTEXT", SQLITE_UTF8, nullptr, collate, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr);
    return rc;
}

}  // namespace ado::jet

#ifdef KXJET_EXTENSION
extern "C" __attribute__((visibility("default"))) int sqlite3_kxjet_init(sqlite3* db, char** errorMessage,
                                                                         const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    const int rc = ado::jet::registerJetText(db);
    if (rc != SQLITE_OK && errorMessage)
        *errorMessage = sqlite3_mprintf("kxjet: %s", sqlite3_errstr(rc));
    return rc;
}
#endif
