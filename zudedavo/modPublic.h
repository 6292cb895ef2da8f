// Zudedavo's settings record, the texts of its filter rules and two small routines.
#pragma once

#include "RequestsSettings.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QObject;

// Bounds of the two times of the settings, in minutes.
constexpr int TimeOpenMin = 1, TimeOpenMax = 5;
constexpr int TimeReloadMin = 5, TimeReloadMax = 180;
// Their defaults, also for a value outside the bounds.
constexpr int TimeOpenDefault = 1, TimeReloadDefault = 10;

// The first wrong value a check of the settings found: its message and the setting it is on
// (Row: the filter rule's row); None for a message about no single setting.
struct TParamProblem {
    enum TSetting { None, Medium, EmailTo, TimeOpen, TimeReload, FilterKind, ItemCond, ItemValue, Priority };
    TSetting Setting = None;
    int Row = 0;
    QString Message;
};

// Zudedavo's one settings record, zero-initialised at start: folders and access mode (main
// block), then the settings of Zudedavo.grt (TDataZudedavo), corrected by the main window.
struct TParamZudedavo : TRequestsParams {
    QString GrtFile;  // PathEXE + "/Zudedavo.grt"
    QString CdsFile;  // PathEXE + "/Zudedavo.cds"
    qint32 TimeOpen = 0;    // minutes the alert window stays open (1 to 5)
    qint32 TimeReload = 0;  // poll interval in minutes (5 to 180)
    bool StartAuto = false;
    bool SendPopup = false;
    bool SendEmail = false;
    QString EmailTo;
    bool FilterActive = false;
    qint32 FilterKind = 0;  // 1 all rules, 2 any of them, -1 not chosen
    bool ItemActive[10] = {};  // rows 1 to 9 (index 0 unused)
    qint32 ItemCond[10] = {};
    QString ItemValue[10];
    QString FilterSQL;

    // Times outside their bounds back to their defaults.
    void CheckTimeOpen();
    void CheckTimeReload();
    // The start with the session (the Run key's value ZudedavoKX) as StartAuto says.
    void ApplyAutostart() const;
    // Whether the settings as entered may be saved; otherwise the first problem, in the
    // window's order. AccountUsable is asked only when mail is on.
    bool Validate(const std::function<bool()>& AccountUsable, TParamProblem& Problem) const;
};

extern TParamZudedavo ParamZudedavo;

constexpr int FilterItemCount = 9;  // rows kept in the settings file
constexpr int FilterRuleCount = 5;  // rows the window uses

inline const QString ZudedavoGrtName = QStringLiteral("Zudedavo.grt");
inline const QString ZudedavoCdsName = QStringLiteral("Zudedavo.cds");

// id: text, in id order ("todas", "cualquiera de"; "contiene" ... "termina con").
QList<QPair<int, QString>> FilterKindNames();
QList<QPair<int, QString>> FilterCondNames();

// The application title, "KX - Zedod iz Ozoririzode".
QString ZudedavoTitle();

// Folders, file names and Requests.cfg into ParamZudedavo. ExeFolder: the folder of the
// executable (empty: the running one's).
void InitParams(const QString& ExeFolder = {});

// True when an access mode is configured; otherwise False with the message to show.
bool CheckAccessMode(QString& Msg);

// Starts FileName with Parameters (one argument, passed as it stands; none when empty) in
// WorkDir, the way the shell's "open" does: above 32 when it started, 2 when it could not.
int ShellOpen(QObject* Handle, const QString& FileName, const QString& Parameters, const QString& WorkDir);

// Blanks, digits, A-Z, a-z and the accented vowels and eñe of the rule texts only.
bool IsLettersAndDigits(const QString& Text, QString& Msg);

// Value in single quotes, each single quote inside doubled (the standard SQL quoting).
QString QuotedStr(const QString& Value);
