// The error every part of the database layer raises.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace ado {

// Every failure of the layer or of a provider. The class name is what an error
// text shows after " Class." (e.g. "EOleException", "EDatabaseError").
class Error : public std::exception {
public:
    Error(QString className, QString message);
    const QString& className() const { return className_; }
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString className_;
    QString message_;
    QByteArray what_;
};

// The class name of the errors that the layer itself and its providers raise.
inline const QString kOle = QStringLiteral("EOleException");

}  // namespace ado
