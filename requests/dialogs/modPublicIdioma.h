// Language set-up: the installation's language file, the language stored per program and user,
// and the switch of the running program to a translation.
#pragma once

#include <QString>

// The stored language of the program named `ModulePath` (its full executable name); empty
// when none is stored.
QString ReadLanguage(const QString& ModulePath);
void WriteLanguage(const QString& ModulePath, const QString& Language);

// The code in "DllsLN.dat" of `Folder`: the whole text trimmed, a to z in upper case;
// empty when the file does not exist.
QString ReadLanguageFile(const QString& Folder);

// Called once at start with the executable's full name. `LanguageCode` gets the code of the
// language file (when UseLanguageFile). The first run of a program stores its language and
// switches to it; a later run loads the stored language's translation.
void SetupLanguage(const QString& ModulePath, bool UseLanguageFile, QString& LanguageCode);

// Whether a language code names a locale that we know: a two-letter language code, or one
// plus a third letter (the abbreviated form "ENU", "ESP", "PTB"), compared without regard to case.
bool IsKnownLanguageCode(const QString& Code);

// Switches the running program to `Code`: loads "<program>_<code>.qm" and "requests_<code>.qm"
// from the folder of `ModulePath` (and Qt's own translation), replacing the ones loaded before,
// and sets the default locale. Spanish is the source language: "ES" loads none of ours.
// False when the code is not known or none of our translations could be loaded.
bool SwitchLanguage(const QString& ModulePath, const QString& Code);

// The translation name of the program: the executable's file name in lower case, without ".exe".
QString ProgramTranslationName(const QString& ModulePath);
