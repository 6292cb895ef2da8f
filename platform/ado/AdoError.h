// The error every part of the database layer raises.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace ado {

// What went wrong, as far as a user can do something about it; said by the layer where the
// error is raised, worded once by userMessage().
enum class ErrorKind {
    Other,               // the engine's message says it all
    ReadOnly,            // the database file or its folder cannot be written
    Locked,              // another program holds the database
    RowGone,             // the row was deleted or changed since it was read
    WidthExceeded,       // a text longer than its column
    NotDatabase,         // the file is no request database
    ServiceUnreachable,  // the web service cannot be reached
    ServiceStatus,       // the web service answered with an HTTP error status
    Timeout,             // the web service did not answer in time
};

// Every failure of the layer or of a provider. The class name is what an error
// text shows after " Class." (e.g. "EOleException", "EDatabaseError").
class Error : public std::exception {
public:
    Error(QString className, QString message, ErrorKind kind = ErrorKind::Other);
    const QString& className() const { return className_; }
    // The engine's own text, as the log keeps it.
    const QString& message() const { return message_; }
    ErrorKind kind() const { return kind_; }
    // What a user reads: the text of the kind in the program's language, then the engine's
    // text; the engine's text alone for ErrorKind::Other.
    QString userMessage() const;
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString className_;
    QString message_;
    ErrorKind kind_;
    QByteArray what_;
};

// The text of a kind in the program's language; empty for ErrorKind::Other.
QString kindText(ErrorKind kind);

// The class name of the errors that the layer itself and its providers raise.
inline const QString kOle = QStringLiteral("EOleException");

}  // namespace ado
