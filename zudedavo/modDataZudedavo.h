// Zudedavo's own two files beside its executable: the settings file Zudedavo.grt and the
// sent-request store Zudedavo.cds, and the lookup lists of the filter rules.
//
// Zudedavo.grt is a JSON document {"Format": "Zudedavo.grt", "Version": 1, "Record": {...}}
// whose record holds one member per settings field under the field's name, typed as JSON
// (numbers, Booleans, texts, null for an empty field). Members that this program does not
// write (the SMS fields, and any other) are carried through every save unchanged. Each save
// writes a new file and renames it over the old one.
//
// Zudedavo.cds is an SQLite database with one table Sent (Id_Request INTEGER PRIMARY KEY,
// Pending INTEGER NOT NULL DEFAULT 0): Pending is 1 while the request's mail is due and has not
// gone out. A poll's ids are recorded in one transaction (LoadSent begins it, SaveSent commits
// it), so the file never holds half a poll and an id once committed stays. A store of the first
// layout (the ids alone) is brought to this one as it is opened, its ids counted as mailed; a
// file with any other schema is refused, since a trigger, a check or a view there would change
// what is recorded. TZudSentStore opens it, through the SQLite layer as a plain file of the
// program's own.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

class TZudSentStore;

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
    // Records an id, its mail due when MailDue; True when it was new.
    bool MarkSent(qint64 IdRequest, bool MailDue = false);
    // The ids whose mail is due and has not gone out, ascending (store open).
    QList<qint64> PendingIds();
    void SaveSent();
    // Marks the mail of IdRequest as gone out, in a connection of its own and committed at once
    // (the mailing thread calls it after each message the library accepted).
    static void MarkMailed(const QString& CdsFile, qint64 IdRequest);
    bool SentOpen() const { return Sent_ != nullptr; }

    // Lookup tables of the configuration window: ID, Desc.
    QList<QPair<int, QString>> MemFiltroTipo;
    QList<QPair<int, QString>> MemFiltroCond;

    // A settings file larger than this is no file of this program and reads as damaged.
    static constexpr qint64 MaxConfigBytes = 1024 * 1024;

private:
    void CloseSent();
    TZudSentStore& Store();  // the open store; raises when none is

    QJsonObject dsConfig;  // the record as last read, with the members this program does not write
    std::unique_ptr<TZudSentStore> Sent_;
};

extern TDataZudedavo* DataZudedavo;
