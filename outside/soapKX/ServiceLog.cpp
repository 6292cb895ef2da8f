#include "ServiceLog.h"

#include <QDateTime>

#include <cstdio>
#include <mutex>

namespace soapkx {

namespace {

std::mutex logMutex;

// Provider names, paths and fault texts come from the client: control characters are
// written as \xHH so that a request stays one line and cannot forge another.
QString logField(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("-");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            out += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

}  // namespace

void logRequest(const QString& peer, const QString& request, const QString& operation, const QString& result)
{
    const QString line = QStringLiteral("%1 %2 %3 %4 %5\n")
                             .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), logField(peer),
                                  logField(request), logField(operation), logField(result));
    const QByteArray bytes = line.toUtf8();
    std::lock_guard<std::mutex> lock(logMutex);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

}  // namespace soapkx
