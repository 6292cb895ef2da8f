// The built-in country catalogue that the schema upgrade seeds into `Country`.
#pragma once

namespace paiseskx {

struct Entrada {
    int id;                // IdCountry, 1 to 216
    const char* nombreES;  // UTF-8, upper case; also the PT name
    const char* nombreEN;
    const char* codigo;    // ISO 3166-1 alpha-2 (three withdrawn codes kept)
    const char* telefono;  // E.164 calling code, four digits (Laos: three)
};

constexpr int NumPaises = 216;

// Entry by id; nullptr outside 1..NumPaises.
const Entrada* entrada(int id);

}  // namespace paiseskx
