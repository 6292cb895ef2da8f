// Zudedavo's own two files beside its executable: the settings file Zudedavo.grt and the
// sent-request store Zudedavo.cds, and the lookup lists of the filter rules.
//
// Zudedavo.grt is a JSON document {"Format": "Zudedavo.grt", "Version": 1, "Record": {...}}
// whose record holds one member per settings field under the field's name, typed as JSON
// (numbers, Booleans, texts, null for an empty field). Members that this program does not
// write (the SMS fields, and any other) are carried through every save unchanged. Each save
// writes a new file and renames it over the old one.
//
// Zudedavo.cds is an SQLite database with one table Sent (Id_Request INTEGER PRIMARY KEY).
// A poll's ids are recorded in one transaction (LoadSent begins it, SaveSent commits it), so
// the file never holds half a poll and an id once committed stays.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

class TDataZudedavo : public QObject {
    Q_OBJECT
public:
    explicit TDataZudedavo(QObject* Owner = nullptr);  // DataModuleCreate
    ~TDataZudedavo() override;                         // DataModuleDestroy

    void ClearFilterItems();
    bool OpenConfigFile();
    void LoadConfig();
    void SetDefaultConfig();
    bool SaveConfig();  // throws kx::FileError when the file cannot be written
    void FillFilterLookups();

    // The sent store; errors are raised (ado::Error).
    void LoadSent();
    bool MarkSent(qint64 IdRequest);
    void SaveSent();
    bool SentOpen() const { return Db_ != nullptr; }

    // Lookup tables of the configuration window: ID, Desc.
    QList<QPair<int, QString>> MemFiltroTipo;
    QList<QPair<int, QString>> MemFiltroCond;

private:
    void CloseSent();

    QJsonObject dsConfig;  // the record as last read, with the members this program does not write
    sqlite3* Db_ = nullptr;
    sqlite3_stmt* Insert_ = nullptr;
};

extern TDataZudedavo* DataZudedavo;
